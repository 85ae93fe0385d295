// The tile picker's hold on the gesture controller: what it listens to once started, that
// it lets go when switched off or destroyed, and the error when there is no controller.
#include "board/GameTouchCtrl.h"

#include "board/BoardFixture.h"
#include "input/GestureEvent.h"
#include "input/TouchInputCtrl.h"
#include "platform/core/Camera.h"
#include "platform/core/LogCapture.h"
#include "platform/core/TouchScreenEvents.h"

namespace {

class PickerGestures : public BoardFixture {
protected:
    struct Counts {
        size_t released, dragged, tapped, startedHold;
        bool operator==(const Counts&) const = default;
    };
    static Counts Listening(const TouchInputCtrl& c) {
        return {c.released.ListenerCount(), c.dragged.ListenerCount(), c.tapped.ListenerCount(),
                c.startedHold.ListenerCount()};
    }
    // What a touch screen hands the engine for finger 0: the finger and the mouse copy SDL
    // makes of it.
    void Finger(platform::RawEvent::Kind kind, platform::Vector2 at) {
        const std::vector<platform::RawEvent> events = kind == platform::RawEvent::Kind::FingerDown ? touchScreen.Down(0, at)
                                                       : kind == platform::RawEvent::Kind::FingerMove ? touchScreen.Move(0, at)
                                                                                                      : touchScreen.Up(0, at);
        for (const platform::RawEvent& e : events) engine.Inject(e);
    }
    platform::TouchScreenEvents touchScreen;
    // A finger that goes down (by default on the HUD strip, where no tile lies), stands
    // until it is a hold, drags 30 pixels and lifts: every gesture the picker listens to, in
    // a player's timing.
    void HoldDragAndLift(platform::Vector2 at = {10, 100}) {
        Finger(platform::RawEvent::Kind::FingerDown, at);
        Frame();
        for (int k = 0; k < 60; ++k) Frame();  // one second: past the hold time
        Finger(platform::RawEvent::Kind::FingerMove, {at.x + 30, at.y});
        Frame();
        Finger(platform::RawEvent::Kind::FingerUp, {at.x + 30, at.y});
        Frame();
        Frame();
    }
    // Records the gestures raised, with how many listeners each event had while raised.
    struct Probe {
        std::vector<std::string> seen;
        void Listen(GestureEvent& event, const std::string& name) {
            event.AddListener([this, &event, name](PointerActionInfo&) {
                seen.push_back(name + "/" + std::to_string(event.ListenerCount()));
            });
        }
    };
};

}  // namespace

TEST_F(PickerGestures, StartListensToReleaseDragAndHoldAndSwitchingOffLetsGo) {
    auto* ctrl = platform::GameObject::Create("TouchInputCtrl")->AddComponent<TouchInputCtrl>();
    auto* picker = platform::GameObject::Create("GameTouchCtrl")->AddComponent<GameTouchCtrl>();
    EXPECT_EQ(Listening(*ctrl), (Counts{0, 0, 0, 0})) << "nothing before the picker starts";
    Frame();
    EXPECT_EQ(Listening(*ctrl), (Counts{1, 1, 0, 1}));
    picker->SetEnabled(false);
    EXPECT_EQ(Listening(*ctrl), (Counts{0, 0, 0, 0}));
}

// Picking reads the press itself; the gesture handlers must leave the board alone.
TEST_F(PickerGestures, AHoldAndADragOffTheTilesTakeAndMoveNothing) {
    auto* ctrl = platform::GameObject::Create("TouchInputCtrl")->AddComponent<TouchInputCtrl>();
    platform::GameObject::Create("GameTouchCtrl")->AddComponent<GameTouchCtrl>();
    TileInfo* a = Place(1, 5, 5, "A");
    TileInfo* b = Place(1, 9, 9, "B");
    ShowBoard();
    Frame();
    Probe probe;
    probe.Listen(ctrl->startedHold, "hold");
    probe.Listen(ctrl->dragged, "drag");
    probe.Listen(ctrl->released, "release");
    platform::Camera* camera = platform::Camera::main();
    const platform::Vector3 cameraAt = camera->transform().position();
    const float size = camera->orthographicSize;
    const platform::Vector3 aAt = a->transform().position(), bAt = b->transform().position();

    HoldDragAndLift();

    // The picker's handlers were called with these (each event had the picker and the probe).
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"hold/2", "drag/2", "release/2"}));
    EXPECT_EQ(logic->tileList, (std::vector<TileInfo*>{a, b}));
    EXPECT_TRUE(logic->waitingToMergeTileList.empty());
    EXPECT_EQ(a->transform().position(), aAt);
    EXPECT_EQ(b->transform().position(), bAt);
    EXPECT_EQ(camera->transform().position(), cameraAt);
    EXPECT_EQ(camera->orthographicSize, size);
}

// The press takes the tile under the finger; holding, dragging on to another tile and
// lifting take nothing more.
TEST_F(PickerGestures, AFingerHeldAndDraggedOnATileTakesItOnceOnThePress) {
    platform::GameObject::Create("TouchInputCtrl")->AddComponent<TouchInputCtrl>();
    platform::GameObject::Create("GameTouchCtrl")->AddComponent<GameTouchCtrl>();
    TileInfo* a = Place(1, 5, 5, "A");
    TileInfo* b = Place(1, 5, 7, "B");
    ShowBoard();
    Frame();
    platform::Camera* camera = platform::Camera::main();
    const platform::Vector2 onA = camera->WorldToScreenPoint(a->transform().position());
    const platform::Vector2 onB = camera->WorldToScreenPoint(b->transform().position());
    // Side by side, one tile width apart: down near A's right edge, the drag ends on B.
    const float width = onB.x - onA.x;
    ASSERT_GT(width, 40.0f);

    HoldDragAndLift({onA.x + width / 2 - 10, onA.y});

    EXPECT_EQ(logic->waitingToMergeTileList, (std::vector<TileInfo*>{a}));
    EXPECT_EQ(logic->tileList, (std::vector<TileInfo*>{b}));
}

TEST_F(PickerGestures, DestroyedPickerIsNoLongerCalled) {
    auto* ctrl = platform::GameObject::Create("TouchInputCtrl")->AddComponent<TouchInputCtrl>();
    auto* picker = platform::GameObject::Create("GameTouchCtrl")->AddComponent<GameTouchCtrl>();
    Frame();
    platform::GameObject::Destroy(&picker->gameObject());
    Frame();  // the picker's memory is gone
    EXPECT_EQ(Listening(*ctrl), (Counts{0, 0, 0, 0}));
    Probe probe;
    probe.Listen(ctrl->startedHold, "hold");
    probe.Listen(ctrl->dragged, "drag");
    probe.Listen(ctrl->released, "release");
    platform::LogCapture log;

    HoldDragAndLift();

    // Every gesture the picker had listened to was raised, and the probe was its only
    // listener each time: nothing was left to call into the destroyed picker.
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"hold/1", "drag/1", "release/1"}));
    for (const auto& line : log.Lines()) EXPECT_FALSE(line.error) << line.text;
}

TEST_F(PickerGestures, WithoutAControllerTheErrorIsLoggedAndPickingGoesOn) {
    platform::LogCapture log;
    auto* picker = platform::GameObject::Create("GameTouchCtrl")->AddComponent<GameTouchCtrl>();
    Frame();
    EXPECT_TRUE(log.HasError("[Input] Requires InputController"));
    EXPECT_TRUE(picker->isActiveAndEnabled());
    picker->SetEnabled(false);  // nothing to let go of
}
