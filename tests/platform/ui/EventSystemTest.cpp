// Pointer event delivery: which object hears a press, a click, a drag and the wheel.
#include "platform/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/LogCapture.h"
#include "platform/core/TouchScreenEvents.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UiFixture.h"

using namespace platform;

namespace {

// Calls in the order they were made, as "object.event". Both listener classes write here, and
// being global it keeps its content between tests until SetUp clears it.
std::vector<std::string> g_heard;

// Records which object heard what, so one list comparison covers both the receiver and the order.
// OnDrag makes no entry; it adds up vertical movement in dragged instead.
class Listener : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IScrollHandler {
    TS_COMPONENT(Listener)
public:
    bool throwOnDown = false;
    float dragged = 0;
    void OnPointerDown(const PointerEventData&) override {
        // Recorded before the throw, so the call shows in the list even when it fails.
        g_heard.push_back(name() + ".down");
        if (throwOnDown) throw std::runtime_error("down failed");
    }
    void OnPointerUp(const PointerEventData&) override { g_heard.push_back(name() + ".up"); }
    void OnPointerClick(const PointerEventData&) override { g_heard.push_back(name() + ".click"); }
    void OnBeginDrag(const PointerEventData&) override { g_heard.push_back(name() + ".begin"); }
    void OnDrag(const PointerEventData& d) override { dragged += d.delta.y; }
    void OnEndDrag(const PointerEventData&) override { g_heard.push_back(name() + ".end"); }
    void OnScroll(const PointerEventData& d) override {
        // The cast drops any fraction, so a wheel step of -2 reads "panel.scroll-2".
        g_heard.push_back(name() + ".scroll" + std::to_string(static_cast<int>(d.scrollDelta.y)));
    }
};

// Hears clicks only, so a drag has no taker on its object.
class ClickOnly : public Component, public IPointerClickHandler {
    TS_COMPONENT(ClickOnly)
public:
    void OnPointerClick(const PointerEventData&) override { g_heard.push_back(name() + ".click"); }
};

// A 400 x 400 panel that listens, with a 100 x 100 child at its centre that has an image but no
// handler. Presses near the middle hit the child and have to climb to the panel.
class UiEvents : public tilestack_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        g_heard.clear();
        panel = Box("panel", canvas, {0, 0}, {400, 400});
        panel->AddComponent<UIImage>();
        listener = panel->AddComponent<Listener>();
        child = Box("child", panel, {0, 0}, {100, 100});
        child->AddComponent<UIImage>();
    }
    GameObject* panel = nullptr;
    GameObject* child = nullptr;
    Listener* listener = nullptr;
};

}  // namespace

TEST_F(UiEvents, PressOnAChildReachesTheNearestHandlerAbove) {
    // (10, 10) lies on the child, yet the names in the list are the panel's.
    Tap({10, 10});
    EXPECT_EQ(g_heard, (std::vector<std::string>{"panel.down", "panel.up", "panel.click"}));
}

TEST_F(UiEvents, DragPastTheThresholdCancelsTheClick) {
    Down({0, 0});
    Move({0, 5});  // within the threshold: still a press
    Move({0, 60});
    Move({0, 100});
    Up({0, 100});
    // Once a drag has begun there is no click, and the release is heard before the end of the
    // drag.
    EXPECT_EQ(g_heard, (std::vector<std::string>{"panel.down", "panel.begin", "panel.up", "panel.end"}));
    // The drag begins at y 60 and its first step counts from the last event at y 5: 60 - 5 = 55,
    // then 100 - 60 = 40, together 95.
    EXPECT_FLOAT_EQ(listener->dragged, 95) << "the drag carries the movement after the last event before it";
}

TEST_F(UiEvents, SmallWobbleStillClicks) {
    Down({0, 0});
    // A move of 3 across and 4 up is 5 units long, the same distance the drag test treats as still
    // a press.
    Move({3, 4});
    Up({3, 4});
    EXPECT_EQ(g_heard.back(), "panel.click");
}

TEST_F(UiEvents, ClickOnlyObjectStillClicksAfterMovingWithNoDragTaker) {
    // The label has a canvas of its own, so climbing from it never meets the panel, which would
    // take the drag.
    GameObject* top = MakeCanvas("top", 5);
    GameObject* label = Box("label", top, {0, 300}, {300, 100});
    label->AddComponent<UIImage>();
    label->AddComponent<ClickOnly>();
    Down({0, 290});
    // Still on the label, which covers x -150 to 150 and y 250 to 350. With no object to take a
    // drag, the movement does not cancel the click.
    Move({40, 310});
    Up({40, 310});
    EXPECT_EQ(g_heard, (std::vector<std::string>{"label.click"}));
}

TEST_F(UiEvents, WheelGoesToTheScrollHandlerUnderTheMouse) {
    Wheel(-2, {0, 0});
    // The panel ends at 200 on each side, so this step has no receiver and must leave no entry.
    Wheel(1, {300, 600});  // over nothing
    EXPECT_EQ(g_heard, (std::vector<std::string>{"panel.scroll-2"}));
}

TEST_F(UiEvents, PointerOverUiFollowsTheLastPosition) {
    Move({0, 0});
    // -1 is the id of the mouse; fingers are asked for by their own id.
    EXPECT_TRUE(engine.events().IsPointerOverUI(-1));
    Move({300, 600});
    EXPECT_FALSE(engine.events().IsPointerOverUI(-1));
    EXPECT_FALSE(engine.events().IsPointerOverUI(7)) << "a finger never seen";
}

TEST_F(UiEvents, FingersPressAndClickLikeTheMouse) {
    RawEvent e;
    e.kind = RawEvent::Kind::FingerDown;
    e.fingerId = 3;
    e.position = Screen({0, 0});
    backend.Push(e);
    Frame();
    EXPECT_TRUE(engine.events().IsPointerOverUI(3));
    // The same event is sent again with only its kind changed, so the finger id and position match
    // the press.
    e.kind = RawEvent::Kind::FingerUp;
    backend.Push(e);
    Frame();
    EXPECT_EQ(g_heard, (std::vector<std::string>{"panel.down", "panel.up", "panel.click"}));
}

TEST_F(UiEvents, FingerDownAndUpInOneFrameStillClicks) {
    RawEvent e;
    e.kind = RawEvent::Kind::FingerDown;
    e.fingerId = 5;
    e.position = Screen({0, 0});
    backend.Push(e);
    e.kind = RawEvent::Kind::FingerUp;
    backend.Push(e);
    // Press and release are both waiting when this frame starts; neither may swallow the other,
    // and the frame after must not repeat them.
    Frame();
    Frame();
    EXPECT_EQ(g_heard, (std::vector<std::string>{"panel.down", "panel.up", "panel.click"}));
}

// A phone's tap arrives as the finger and SDL's mouse copy of it; the button under it is
// pressed and clicked once, whether the finger is lifted in the same frame or frames later,
// and a move of the finger reaches it once too.
TEST_F(UiEvents, ATapOnATouchScreenPressesOnce) {
    for (int framesHeld : {0, 1, 4}) {
        // SetUp clears the list once per test, not once per pass of this loop.
        g_heard.clear();
        TouchScreenEvents screen;
        for (const RawEvent& e : screen.Down(2, Screen({0, 0}))) backend.Push(e);
        // With 0 the finger lifts before any frame has run, and no move is sent.
        if (framesHeld > 0) {
            Frame();
            // The move to (2, 1) is small enough to remain a press, so the click is still due.
            for (const RawEvent& e : screen.Move(2, Screen({2, 1}))) backend.Push(e);
        }
        // Starts at 1 because one frame has already run: 4 frames held means that one and three
        // more here.
        for (int i = 1; i < framesHeld; ++i) Frame();
        for (const RawEvent& e : screen.Up(2, Screen({2, 1}))) backend.Push(e);
        Frame();
        Frame();
        EXPECT_EQ(g_heard, (std::vector<std::string>{"panel.down", "panel.up", "panel.click"})) << framesHeld;
    }
}

TEST_F(UiEvents, ThrowingHandlerIsLoggedAndTheFrameGoesOn) {
    listener->throwOnDown = true;
    LogCapture log;
    Tap({0, 0});
    EXPECT_TRUE(log.HasPrefix("Listener.OnPointerDown: down failed"));
    // The press is kept although its handler threw, so the release still ends in a click on the
    // same object.
    EXPECT_EQ(g_heard.back(), "panel.click");
}

TEST_F(UiEvents, DisabledHandlerHearsNothing) {
    // The child has no handler and the panel's only one is off, so the press climbs past both and
    // nobody hears it.
    listener->SetEnabled(false);
    Tap({0, 0});
    EXPECT_TRUE(g_heard.empty());
}
