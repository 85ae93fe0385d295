// The frame's primary press from the raw events: a mouse click, and a finger on a touch
// screen delivered as SDL delivers it (the finger plus SDL's mouse copy of it).
#include "platform/core/Input.h"

#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "platform/core/TouchScreenEvents.h"

using platform::RawEvent;

namespace {

class PrimaryPress : public EngineFixture {
protected:
    struct Seen {
        int presses = 0, releases = 0;
        int pointerId = 99;
        platform::Vector2 at;
    };
    // Runs `frames` frames, pushing `events[i]` before frame i, and counts what the game saw.
    Seen Run(const std::vector<std::vector<RawEvent>>& events, int frames) {
        Seen seen;
        for (int i = 0; i < frames; ++i) {
            if (i < static_cast<int>(events.size()))
                for (const RawEvent& e : events[static_cast<size_t>(i)]) backend.Push(e);
            StepFrame();
            if (platform::Input::GetMouseButtonDown(0)) {
                ++seen.presses;
                seen.pointerId = platform::Input::primaryPointerId();
                seen.at = platform::Input::mousePosition();
            }
            if (platform::Input::GetMouseButtonUp(0)) ++seen.releases;
        }
        return seen;
    }
};

RawEvent Mouse(RawEvent::Kind kind, platform::Vector2 at) {
    RawEvent e;
    e.kind = kind;
    e.position = at;
    e.button = 1;
    return e;
}

}  // namespace

TEST_F(PrimaryPress, AMouseClickIsOnePressOfTheMouse) {
    const Seen seen = Run({{Mouse(RawEvent::Kind::MouseDown, {10, 20})}, {Mouse(RawEvent::Kind::MouseUp, {10, 20})}}, 4);
    EXPECT_EQ(seen.presses, 1);
    EXPECT_EQ(seen.releases, 1);
    EXPECT_EQ(seen.pointerId, -1);
    EXPECT_EQ(seen.at, (platform::Vector2{10, 20}));
}

// However the finger and its mouse copy fall into frames, the game sees one press, made by
// the finger, where the finger is.
TEST_F(PrimaryPress, ATapOnATouchScreenIsOnePressOfTheFinger) {
    for (int held : {0, 1, 5}) {
        platform::TouchScreenEvents screen;
        std::vector<std::vector<RawEvent>> frames(static_cast<size_t>(held) + 1);
        frames.front() = screen.Down(4, {300, 400});
        const std::vector<RawEvent> up = screen.Up(4, {300, 400});
        frames.back().insert(frames.back().end(), up.begin(), up.end());
        const Seen seen = Run(frames, held + 3);
        EXPECT_EQ(seen.presses, 1) << held;
        EXPECT_EQ(seen.releases, 1) << held;
        EXPECT_EQ(seen.pointerId, 4) << held;
        EXPECT_EQ(seen.at, (platform::Vector2{300, 400})) << held;
    }
}

TEST_F(PrimaryPress, ASecondFingerIsNoSecondPressAndTheMouseCopyAloneIsNone) {
    platform::TouchScreenEvents screen;
    const Seen two = Run({screen.Down(7, {10, 10}), screen.Down(8, {50, 60}), screen.Up(8, {50, 60}), screen.Up(7, {10, 10})}, 6);
    EXPECT_EQ(two.presses, 1);
    EXPECT_EQ(two.releases, 1);
    EXPECT_EQ(two.pointerId, 7);
    EXPECT_EQ(platform::Input::touchCount(), 0);

    RawEvent copy = Mouse(RawEvent::Kind::MouseDown, {10, 10});
    copy.fromTouch = true;
    EXPECT_EQ(Run({{copy}}, 2).presses, 0);
}
