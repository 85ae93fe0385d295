// The tile picker's hold on the gesture controller: what it listens to once started, that
// it lets go when switched off or destroyed, and the error when there is no controller.
#include "board/GameTouchCtrl.h"

#include "board/BoardFixture.h"
#include "input/TouchInputCtrl.h"
#include "platform/LogCapture.h"

namespace {

class PickerGestures : public BoardFixture {
protected:
    struct Counts {
        size_t released, dragged, tapped, startedHold;
        bool operator==(const Counts&) const = default;
    };
    static Counts Listening(const TouchInputCtrl& c) {
        return {c.released.listenerCount(), c.dragged.listenerCount(), c.tapped.listenerCount(),
                c.startedHold.listenerCount()};
    }
    void Finger(platform::RawEvent::Kind kind, float x) {
        platform::RawEvent e;
        e.kind = kind;
        e.position = {x, 100};
        engine.Inject(e);
    }
};

}  // namespace

TEST_F(PickerGestures, StartListensToReleaseDragAndHoldAndSwitchingOffLetsGo) {
    auto* ctrl = platform::GameObject::Create("TouchInputCtrl")->AddComponent<TouchInputCtrl>();
    auto* picker = platform::GameObject::Create("GameTouchCtrl")->AddComponent<GameTouchCtrl>();
    EXPECT_EQ(Listening(*ctrl), (Counts{0, 0, 0, 0})) << "nothing before the picker starts";
    Frame();
    EXPECT_EQ(Listening(*ctrl), (Counts{1, 1, 0, 1}));
    // A whole gesture reaches the (empty) handlers.
    Finger(platform::RawEvent::Kind::FingerDown, 10);
    Frame();
    Finger(platform::RawEvent::Kind::FingerMove, 40);
    Frame();
    Finger(platform::RawEvent::Kind::FingerUp, 40);
    Frame();
    picker->SetEnabled(false);
    EXPECT_EQ(Listening(*ctrl), (Counts{0, 0, 0, 0}));
}

TEST_F(PickerGestures, DestroyedPickerIsNoLongerCalled) {
    auto* ctrl = platform::GameObject::Create("TouchInputCtrl")->AddComponent<TouchInputCtrl>();
    auto* picker = platform::GameObject::Create("GameTouchCtrl")->AddComponent<GameTouchCtrl>();
    Frame();
    platform::GameObject::Destroy(&picker->gameObject());
    Frame();  // the picker's memory is gone
    EXPECT_EQ(Listening(*ctrl), (Counts{0, 0, 0, 0}));
    Finger(platform::RawEvent::Kind::FingerDown, 10);
    Frame();
    Finger(platform::RawEvent::Kind::FingerUp, 10);
    Frame();
}

TEST_F(PickerGestures, WithoutAControllerTheErrorIsLoggedAndPickingGoesOn) {
    platform::LogCapture log;
    auto* picker = platform::GameObject::Create("GameTouchCtrl")->AddComponent<GameTouchCtrl>();
    Frame();
    EXPECT_TRUE(log.HasError("[Input] Requires InputController"));
    EXPECT_TRUE(picker->isActiveAndEnabled());
    picker->SetEnabled(false);  // nothing to let go of
}
