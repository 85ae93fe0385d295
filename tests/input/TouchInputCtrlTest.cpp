// Gestures from scripted touches, driven frame by frame through the real engine: taps,
// releases, holds, drags, holds turned into drags, several fingers, authored timings and
// the single-instance rule.
#include "input/TouchInputCtrl.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/LogCapture.h"
#include "platform/data/TemplateStore.h"

using platform::RawEvent;
using platform::Vector2;

namespace {

// Scripts of timed frames are played into the engine, and the gestures that TouchInputCtrl raises
// are compared as text. Run counts the frame, pushes its raw events into the backend and steps the
// engine; the listeners set up by GestureLog then write a line and copy the record. Frame numbers
// start at 1, so a line such as "3 tapped" tells both what was raised and when. The table of cases
// covers the edges of the time and distance limits; the tests after it look at records, several
// fingers, authored values and the single instance.
RawEvent Finger(RawEvent::Kind kind, int id, float x, float y) {
    RawEvent e;
    e.kind = kind;
    e.fingerId = id;
    e.position = {x, y};
    return e;
}
RawEvent Down(int id, float x, float y) { return Finger(RawEvent::Kind::FingerDown, id, x, y); }
RawEvent Move(int id, float x, float y) { return Finger(RawEvent::Kind::FingerMove, id, x, y); }
RawEvent Up(int id, float x, float y) { return Finger(RawEvent::Kind::FingerUp, id, x, y); }

// One frame of a script: how long it lasted and what the platform reported in it.
struct Frame {
    float dt;
    std::vector<RawEvent> events;
};
using Script = std::vector<Frame>;

// `frames` frames of `dt` in which finger 0 stands at (x, y), or creeps `creep` pixels right
// each frame; returns where it ended.
float Linger(Script& script, int frames, float dt, float x, float y, float creep = 0) {
    // Without creep the frames hold no events, so time alone must carry the gesture on. The finger
    // has to be down already.
    for (int i = 0; i < frames; ++i) {
        x += creep;
        script.push_back({dt, creep != 0 ? std::vector<RawEvent>{Move(0, x, y)} : std::vector<RawEvent>{}});
    }
    return x;
}

constexpr float kFrame = EngineFixture::kFrame;

// Every event raised, as "<frame> <event>" (with "#<finger>" past the first finger), plus a
// copy of the record each event carried.
class GestureLog {
public:
    // Each listener captures this, so the log must stay where it was built: a copy would get no
    // events of its own.
    explicit GestureLog(TouchInputCtrl& ctrl) {
        Listen(ctrl.pressed, "pressed");
        Listen(ctrl.released, "released");
        Listen(ctrl.tapped, "tapped");
        Listen(ctrl.startedDrag, "startedDrag");
        Listen(ctrl.dragged, "dragged");
        Listen(ctrl.startedHold, "startedHold");
    }
    int frame = 0;
    std::vector<std::string> lines;
    // Kept parallel to lines: index i of both belongs to one event. These are copies because the
    // flags of a touch change later, as when a hold becomes a drag.
    std::vector<TouchInfo> records;

private:
    void Listen(GestureEvent& event, std::string name) {
        event.AddListener([this, name](PointerActionInfo& info) {
            const auto* touch = dynamic_cast<const TouchInfo*>(&info);
            ASSERT_NE(touch, nullptr);
            std::string line = std::to_string(frame) + " " + name;
            if (touch->touchId != 0) line += "#" + std::to_string(touch->touchId);
            lines.push_back(line);
            records.push_back(*touch);
        });
    }
};

class TouchInput : public EngineFixture {
protected:
    // Declared before log, whose initializer dereferences it; members are built in the order of
    // declaration, after the base fixture.
    TouchInputCtrl* ctrl = platform::GameObject::Create("input")->AddComponent<TouchInputCtrl>();
    GestureLog log{*ctrl};

    void Play(const Script& script) {
        for (const Frame& f : script) Run(f);
    }
    void Run(const Frame& f) {
        ++log.frame;
        for (const RawEvent& e : f.events) backend.Push(e);
        StepFrame(f.dt);
    }
    TouchInfo LastRecord(const std::string& line) const {
        for (size_t i = log.lines.size(); i-- > 0;)
            if (log.lines[i] == line) return log.records[i];
        ADD_FAILURE() << "no event " << line;
        return {};
    }
};

struct GestureCase {
    std::string name;
    Script script;
    std::vector<std::string> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GestureCase; failures then show the name rather than raw bytes.
void PrintTo(const GestureCase& c, std::ostream* os) { *os << c.name; }

// TouchInput already brings in the Test base, so the parameter comes through WithParamInterface;
// TestWithParam would add a second one.
class Gestures : public TouchInput, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(Gestures, RaiseTheirEventsOnTheirFrames) {
    Play(GetParam().script);
    EXPECT_EQ(log.lines, GetParam().expected);
    EXPECT_TRUE(ctrl->touches().empty());
}

// The press is frame 1, the still frames are 2 to stillFrames + 1 and the lift is the one after:
// 60 still frames put it in frame 62. The finger lifts at the x Linger returned, so the lift adds
// no path.
Script HoldScript(int stillFrames, float dt, float creep) {
    Script s{{kFrame, {Down(0, 50, 50)}}};
    // With nine frames of 0.1 and a creep of 0.5, the path is 4 pixels when the hold starts in
    // frame 9, still under 5.
    const float x = Linger(s, stillFrames, dt, 50, 50, creep);
    s.push_back({dt, {Up(0, x, 50)}});
    return s;
}

std::vector<GestureCase> GestureCases() {
    return {
        {"FourPixelsInATenthIsATap",
         {{kFrame, {Down(0, 100, 100)}}, {0.05f, {Move(0, 102, 100)}}, {0.05f, {Move(0, 104, 100), Up(0, 104, 100)}}},
         {"1 pressed", "3 tapped", "3 released"}},
        {"TwoTenthsIsNoLongerATap",
         {{kFrame, {Down(0, 100, 100)}}, {0.1f, {}}, {0.1f, {Up(0, 100, 100)}}},
         {"1 pressed", "3 released"}},
        {"TwoTenthsOfSixtiethsIsNoLongerATap",
         [] {
             Script s{{kFrame, {Down(0, 100, 100)}}};
             // Eleven still frames and the lift make twelve steps of kFrame after the press, a sum
             // of rounded floats that must not come out just under the tap limit.
             Linger(s, 11, kFrame, 100, 100);
             s.push_back({kFrame, {Up(0, 100, 100)}});
             return s;
         }(),
         {"1 pressed", "13 released"}},
        {"PathCrossingTheThresholdWhileLiftingStillTaps",
         {{kFrame, {Down(0, 100, 100)}}, {0.05f, {Move(0, 103, 100)}}, {0.05f, {Move(0, 106, 100), Up(0, 106, 100)}}},
         {"1 pressed", "3 tapped", "3 released"}},
        {"FivePixelsOfPathIsADragAndNoTap",
         {{kFrame, {Down(0, 100, 100)}}, {kFrame, {Move(0, 102, 100)}}, {kFrame, {Move(0, 105, 100)}},
          {kFrame, {}}, {kFrame, {Move(0, 106, 100)}}, {kFrame, {}}, {kFrame, {Move(0, 110, 100)}},
          {kFrame, {Up(0, 110, 100)}}},
         {"1 pressed", "3 startedDrag", "3 dragged", "5 dragged", "7 dragged", "8 released"}},
        {"BackAndForthIsADragToo",
         {{kFrame, {Down(0, 100, 100)}}, {kFrame, {Move(0, 103, 100)}}, {kFrame, {Move(0, 100, 100)}},
          {kFrame, {Up(0, 100, 100)}}},
         {"1 pressed", "3 startedDrag", "3 dragged", "4 released"}},
        {"StandingStillHoldsOnceAtEightTenths", HoldScript(60, kFrame, 0),
         {"1 pressed", "49 startedHold", "62 released"}},
        {"CreepingBelowTheThresholdHoldsToo", HoldScript(9, 0.1f, 0.5f),
         {"1 pressed", "9 startedHold", "11 released"}},
        {"CoarseFramesHoldOnTheFirstFrameAfterEightTenths", HoldScript(4, 0.3f, 0),
         {"1 pressed", "4 startedHold", "6 released"}},
        // An hour into the run a float clock has lost the last digits these windows need.
        {"AnHourLaterTwoTenthsIsStillNoTap",
         {{3600, {}}, {kFrame, {Down(0, 100, 100)}}, {0.1f, {}}, {0.1f, {Up(0, 100, 100)}}},
         {"2 pressed", "4 released"}},
        {"AnHourLaterTheHoldStillStartsAtEightTenths",
         [] {
             // Near 3600 neighbouring floats lie about 0.00024 apart, enough to put a sum of
             // tenths on the wrong side of 0.8. The long frame is frame 1, the press frame 2, and
             // eight steps of 0.1 lead to frame 10.
             Script s{{3600, {}}, {kFrame, {Down(0, 100, 100)}}};
             Linger(s, 8, 0.1f, 100, 100);
             s.push_back({0.1f, {Up(0, 100, 100)}});
             return s;
         }(),
         {"2 pressed", "10 startedHold", "11 released"}},
        {"AMouseIsNoTouch",
         [] {
             RawEvent press, lift;
             press.kind = RawEvent::Kind::MouseDown;
             lift.kind = RawEvent::Kind::MouseUp;
             press.button = lift.button = 1;
             return Script{{kFrame, {press}}, {0.05f, {lift}}};
         }(),
         {}},
    };
}

INSTANTIATE_TEST_SUITE_P(Touches, Gestures, ::testing::ValuesIn(GestureCases()),
                         [](const auto& info) { return info.param.name; });

TEST_F(TouchInput, ADragRecordsThePathNotTheDistance) {
    Play({{kFrame, {Down(0, 100, 100)}}, {kFrame, {Move(0, 103, 104)}}, {kFrame, {Move(0, 100, 100)}},
          {kFrame, {Move(0, 100, 98)}}});
    // The path is 5 out, 5 back and 2 more, 12 in all, although the finger ends 2 pixels from its
    // start.
    const TouchInfo r = LastRecord("4 dragged");
    EXPECT_FLOAT_EQ(r.totalMovement, 12);
    EXPECT_EQ(r.startPosition, (Vector2{100, 100}));
    EXPECT_EQ(r.previousPosition, (Vector2{100, 100}));
    EXPECT_EQ(r.currentPosition, (Vector2{100, 98}));
    EXPECT_EQ(r.delta, (Vector2{0, -2}));
    EXPECT_TRUE(r.isDrag);
    EXPECT_FALSE(r.startedOverUI);
    EXPECT_EQ(r.flickVelocity, (Vector2{0, 0}));
}

TEST_F(TouchInput, AHoldThatMovesBecomesADrag) {
    Script s{{kFrame, {Down(0, 100, 100)}}};
    Linger(s, 8, 0.1f, 100, 100);
    // Five pixels in one move reach the drag limit, so the start of the drag and its first step
    // come in the same frame, 10.
    s.push_back({kFrame, {Move(0, 105, 100)}});
    Play(s);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"1 pressed", "9 startedHold", "10 startedDrag", "10 dragged"}));
    EXPECT_TRUE(LastRecord("9 startedHold").isHold);
    const TouchInfo drag = LastRecord("10 startedDrag");
    EXPECT_FALSE(drag.isHold);
    EXPECT_TRUE(drag.wasHold);
    EXPECT_TRUE(drag.isDrag);
    // A drag never turns back into a hold.
    Script still;
    Linger(still, 20, 0.1f, 105, 100);
    Play(still);
    EXPECT_EQ(log.lines.back(), "10 dragged");
}

TEST_F(TouchInput, TouchPressedThisFrameOnlyInTheFrameATouchBegan) {
    // Frame 4 brings a second finger while the first is still down and must count as well; the
    // move in frame 3 and the lifts do not.
    const Script s{{kFrame, {Down(0, 10, 10)}}, {kFrame, {}}, {kFrame, {Move(0, 20, 10)}},
                   {kFrame, {Down(1, 50, 50)}}, {kFrame, {Up(0, 20, 10)}}, {kFrame, {Up(1, 50, 50)}}, {kFrame, {}}};
    std::vector<bool> seen;
    for (const Frame& f : s) {
        Run(f);
        seen.push_back(ctrl->touchPressedThisFrame);
    }
    EXPECT_EQ(seen, (std::vector<bool>{true, false, false, true, false, false, false}));
}

TEST_F(TouchInput, EachFingerKeepsARecordOfItsOwn) {
    Run({kFrame, {Down(0, 10, 10)}});
    Run({kFrame, {Down(1, 300, 400)}});
    ASSERT_EQ(ctrl->touches().size(), 2u);
    EXPECT_EQ(ctrl->touches()[0].touchId, 0);
    EXPECT_EQ(ctrl->touches()[1].touchId, 1);
    EXPECT_EQ(ctrl->touches()[1].startPosition, (Vector2{300, 400}));
    // The second finger drags; the first, still within the tap time, taps.
    Run({kFrame, {Move(1, 306, 400)}});
    Run({kFrame, {Up(0, 10, 10)}});
    Run({kFrame, {Up(1, 306, 400)}});
    // Finger 1 is up after three steps, within the tap time, yet gets no tap, since its 6 pixels
    // made it a drag.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"1 pressed", "2 pressed#1", "3 startedDrag#1", "3 dragged#1",
                                                   "4 tapped", "4 released", "5 released#1"}));
    EXPECT_FLOAT_EQ(LastRecord("5 released#1").totalMovement, 6);
    EXPECT_FLOAT_EQ(LastRecord("4 released").totalMovement, 0);
    EXPECT_TRUE(ctrl->touches().empty());
}

TEST_F(TouchInput, AFingerLiftedInTheFrameItCameDownIsATapAndLeavesNoRecordBehind) {
    // The engine reports such a touch as begun in its frame and ended in the next.
    Run({kFrame, {Down(0, 10, 10), Up(0, 10, 10)}});
    Run({kFrame, {}});
    EXPECT_TRUE(ctrl->touches().empty());
    // The same finger id later is a touch of its own, not the old one grown into a hold.
    Run({1.0f, {}});
    Run({kFrame, {Down(0, 10, 10)}});
    Run({kFrame, {}});
    Run({kFrame, {Up(0, 10, 10)}});
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"1 pressed", "2 tapped", "2 released", "4 pressed", "6 tapped", "6 released"}));
}

TEST_F(TouchInput, AuthoredTimingsReplaceTheDefaults) {
    const platform::TemplateNode* node = engine.templates().LoadFromText(
        "Prefabs/TestInput",
        R"({"name":"input2","components":[{"type":"TouchInputCtrl","dragThresholdTouch":20,"tapTime":0.5,"holdTime":2}]})");
    ASSERT_NE(node, nullptr);
    // The fixture's controller has to go first, or the single-instance rule would remove the
    // object built from the template. ctrl must not be used after this.
    platform::GameObject::Destroy(&ctrl->gameObject());
    platform::GameObject* go = engine.templates().Instantiate(*node);
    auto* authored = go->GetComponent<TouchInputCtrl>();
    ASSERT_NE(authored, nullptr);
    EXPECT_FLOAT_EQ(authored->dragThresholdTouch, 20);
    EXPECT_FLOAT_EQ(authored->tapTime, 0.5f);
    EXPECT_FLOAT_EQ(authored->holdTime, 2);
}

TEST_F(TouchInput, BrokenAuthoredTimingsAreReportedAndKeepTheDefaults) {
    platform::LogCapture capture;
    const platform::TemplateNode* node = engine.templates().LoadFromText(
        "Prefabs/BadInput",
        R"({"name":"input2","components":[{"type":"TouchInputCtrl","dragThresholdTouch":-1,"tapTime":"soon","holdTime":-0.5}]})");
    ASSERT_NE(node, nullptr);
    platform::GameObject::Destroy(&ctrl->gameObject());
    auto* authored = engine.templates().Instantiate(*node)->GetComponent<TouchInputCtrl>();
    ASSERT_NE(authored, nullptr);
    EXPECT_FLOAT_EQ(authored->dragThresholdTouch, 5);
    EXPECT_FLOAT_EQ(authored->tapTime, 0.2f);
    EXPECT_FLOAT_EQ(authored->holdTime, 0.8f);
    // Each of the three bad values, a negative distance, a text and a negative time, is to give
    // one error that names the template.
    int named = 0;
    for (const auto& line : capture.Lines())
        if (line.error && line.text.find("Prefabs/BadInput") != std::string::npos) ++named;
    EXPECT_EQ(named, 3);
}

TEST_F(TouchInput, ASecondControllerRemovesItsObjectAndTheFirstStays) {
    EXPECT_EQ(TouchInputCtrl::instance(), ctrl);
    platform::GameObject* second = platform::GameObject::Create("input2");
    // Taken before the component is added, because adding it destroys the object; second itself
    // must not be used afterwards.
    platform::Ref<platform::GameObject> secondRef(second);
    second->AddComponent<TouchInputCtrl>();
    EXPECT_FALSE(secondRef.IsAlive());
    EXPECT_EQ(TouchInputCtrl::instance(), ctrl);
    EXPECT_TRUE(TouchInputCtrl::instanceExists());
    platform::GameObject::Destroy(&ctrl->gameObject());
    EXPECT_FALSE(TouchInputCtrl::instanceExists());
}

}  // namespace
