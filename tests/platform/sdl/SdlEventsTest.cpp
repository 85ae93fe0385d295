/*
 * Puts made-up SDL events into the queue and checks the RawEvents the backend turns them into.
 * Each test injects through SdlEventInjector, polls once per step and compares the number, order
 * and fields of what comes out. The backend runs on the dummy drivers, and the queue is emptied
 * before a test body starts, so exact counts can be asserted.
 */
#include "platform/sdl/SdlEventInjector.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/LogCapture.h"
#include "platform/sdl/SdlBackend.h"

namespace platform {
namespace {

using Kind = RawEvent::Kind;
using Injector = SdlEventInjector;

class SdlEventsTest : public testing::Test {
protected:
    // Evaluated as the argument of backend's constructor, so both variables are set before SDL
    // starts.
    static SdlOptions Options() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SdlOptions options;
        options.softwareRenderer = true;
        return options;
    }

    std::vector<RawEvent> Poll() {
        std::vector<RawEvent> events;
        backend.PollEvents(events);
        return events;
    }

    LogCapture log;
    SdlBackend backend{Options()};
    // Has to stay below backend, because the initialiser polls it. Without this drain the window's
    // own events would add to the counts the tests assert.
    std::vector<RawEvent> leftover = Poll();  // whatever SDL said about opening the window
};

TEST_F(SdlEventsTest, AMouseClickIsAPrimaryPressAtItsPixel) {
    Injector::MouseButton(true, {100, 200}, 1, Injector::MouseSource::Mouse);
    Injector::MouseButton(false, {101, 202}, 1, Injector::MouseSource::Mouse);
    const std::vector<RawEvent> events = Poll();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, Kind::MouseDown);
    EXPECT_EQ(events[0].button, 1);
    EXPECT_EQ(events[0].position, (Vector2{100, 200}));  // the dummy window has no HiDPI scale
    EXPECT_FALSE(events[0].fromTouch);
    EXPECT_EQ(events[1].kind, Kind::MouseUp);
}

// One tap on a touch screen reaches the game as a primary press (flagged as made from the
// touch) and as the raw finger, each once.
TEST_F(SdlEventsTest, ATapIsOnePressAndOneFinger) {
    // On the 720 x 1280 screen this is 0.5 x 720 = 360 and 0.25 x 1280 = 320, the same pixel as
    // the mouse copy below.
    Injector::Finger(true, {0.5f, 0.25f}, 7, Injector::FingerSource::TouchScreen);
    Injector::MouseButton(true, {360, 320}, 1, Injector::MouseSource::Touch);
    const std::vector<RawEvent> events = Poll();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, Kind::FingerDown);
    EXPECT_EQ(events[0].fingerId, 7);
    EXPECT_EQ(events[0].position, (Vector2{360, 320}));  // 0..1 of the drawable
    EXPECT_EQ(events[1].kind, Kind::MouseDown);
    EXPECT_TRUE(events[1].fromTouch);
}

TEST_F(SdlEventsTest, AFingerMadeFromTheMouseIsDropped) {
    Injector::Finger(true, {0.5f, 0.5f}, 0, Injector::FingerSource::Mouse);
    EXPECT_TRUE(Poll().empty());
}

TEST_F(SdlEventsTest, KeysArriveByNameAndHeldRepeatsDoNot) {
    for (const std::string name : {"Escape", "H", "Z", "Backspace", "R", "Return", "Space"}) {
        Injector::Key(name, false);
        // The second argument marks a held repeat, so of the two injected events only the first
        // may come out.
        Injector::Key(name, true);
        const std::vector<RawEvent> events = Poll();
        ASSERT_EQ(events.size(), 1u) << name;
        EXPECT_EQ(events[0].kind, Kind::Key);
        EXPECT_EQ(events[0].key, name);
    }
}

TEST_F(SdlEventsTest, ClosingAndLeavingAreReported) {
    Injector::WindowClose();
    Injector::EnterBackground();
    const std::vector<RawEvent> events = Poll();
    ASSERT_EQ(events.size(), 2u);
    // The events come out in the order they were injected.
    EXPECT_EQ(events[0].kind, Kind::Quit);
    EXPECT_EQ(events[1].kind, Kind::Background);
}

}  // namespace
}  // namespace platform
