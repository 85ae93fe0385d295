// Press feedback through real presses: the squash and its timing, the toggle mode, the
// mirrored rest scale, controls that cannot be used, and the expand-and-shrink widget.
#include "widgets/UITouchScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UiFixture.h"
#include "widgets/UITouchExpandScale.h"

using namespace platform;

namespace {

// 200 frames a second, so the squash's steps (0.075 s, 0.075 s, 0.1 s) end on whole frames.
constexpr float kDt = 1.0f / 200;

// Each test builds its own control on the canvas, and presses go through the engine's input queue
// to reach it. The listeners count into downs and clicks, so a test that builds several controls
// in turn shares these counters.
class PressFeedback : public tilestack_test::UiFixture {
protected:
    GameObject* MakeButton() {
        GameObject* go = Box("button", canvas, {0, 0}, {200, 80});
        go->AddComponent<UIImage>();
        button = go->AddComponent<Button>();
        return go;
    }
    // Replaces button each time it is called, so button refers to the newest control only. The
    // listeners capture the fixture, which outlives the widget within a test.
    UITouchScale* MakeScale() {
        UITouchScale* w = MakeButton()->AddComponent<UITouchScale>();
        w->onTouchDown.AddListener([this] { ++downs; });
        w->onTouchClick.AddListener([this] { ++clicks; });
        return w;
    }
    // Aims at the point where MakeButton centres its box. The frame stepped here handles the press
    // and stands outside the tests' timings: Steps(15) after it is 15 x 0.005 = 0.075 s, the first
    // leg of the squash.
    void Press() {
        Push(RawEvent::Kind::MouseDown, {0, 0});
        engine.Step(kDt);
    }
    void Release() {
        Push(RawEvent::Kind::MouseUp, {0, 0});
        engine.Step(kDt);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kDt);
    }
    // Depth is checked even when a caller leaves z out, and is then expected to be 1.
    static void ExpectScale(const GameObject* go, float x, float y, float z = 1) {
        const Vector3 s = go->transform().localScale;
        EXPECT_NEAR(s.x, x, 1e-4f);
        EXPECT_NEAR(s.y, y, 1e-4f);
        EXPECT_NEAR(s.z, z, 1e-4f);
    }

    Button* button = nullptr;
    int downs = 0, clicks = 0;
};

}  // namespace

TEST_F(PressFeedback, PressSquashesWideThenTallThenSettlesInAQuarterSecond) {
    UITouchScale* w = MakeScale();
    int completed = 0;
    w->animComplete = [&] { ++completed; };
    Frame();
    Time::SetTimeScale(0);  // paused game: the press still moves
    Press();
    EXPECT_EQ(downs, 1);
    Steps(15);
    ExpectScale(&w->gameObject(), 1.14f, 0.86f);
    Steps(15);
    ExpectScale(&w->gameObject(), 0.86f, 1.14f);
    // The last leg is 20 x 0.005 = 0.1 s, which brings the total to 50 frames or 0.25 s.
    Steps(20);
    ExpectScale(&w->gameObject(), 1, 1);
    Release();
    // Extra frames after the release, so that a completion raised a second time would show in the
    // count.
    Steps(20);
    // The time scale is static and would carry over into later tests. The checks above are
    // EXPECTs, which do not end the test on failure, so this line is still reached.
    Time::SetTimeScale(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PressFeedback, MirroredRestScaleSquashesTheOtherWayRound) {
    struct Case {
        Vector3 base;
        Vector2 first, second;
    };
    // An upright control goes to (1.14, 0.86) and then (0.86, 1.14), its axes moving in opposite
    // directions. With a zero or negative axis in the base, both axes move together, by -0.14 and
    // then +0.14: base (1, -1) gives (0.86, -1.14), then (1.14, -0.86). Zero counts with the
    // negatives, as the third case shows.
    const Case cases[] = {
        {{-1, 1, 1}, {-1.14f, 0.86f}, {-0.86f, 1.14f}},
        {{1, -1, 1}, {0.86f, -1.14f}, {1.14f, -0.86f}},
        {{0, 1, 2}, {-0.14f, 0.86f}, {0.14f, 1.14f}},
    };
    for (const Case& c : cases) {
        UITouchScale* w = MakeScale();
        w->baseScale = c.base;
        w->gameObject().transform().localScale = c.base;
        Frame();
        Press();
        Steps(15);
        ExpectScale(&w->gameObject(), c.first.x, c.first.y);
        Steps(15);
        ExpectScale(&w->gameObject(), c.second.x, c.second.y);
        Steps(20);
        ExpectScale(&w->gameObject(), c.base.x, c.base.y, 1);  // depth always goes to 1
        Release();
        // Removed before the next case, which puts its button at the same point.
        GameObject::Destroy(&w->gameObject());
        Frame();
    }
}

TEST_F(PressFeedback, UnusableControlNeitherMovesNorRaises) {
    enum class Off { ButtonNotInteractable, ButtonDisabled, WidgetDisabled, ToggleNotInteractable };
    for (Off off : {Off::ButtonNotInteractable, Off::ButtonDisabled, Off::WidgetDisabled, Off::ToggleNotInteractable}) {
        // The counters belong to the fixture, so each round has to start them from zero.
        downs = clicks = 0;
        UITouchScale* w = MakeScale();
        Toggle* toggle = nullptr;
        // The button beside it stays usable, so here the toggle alone has to block the control.
        if (off == Off::ToggleNotInteractable) toggle = w->gameObject().AddComponent<Toggle>();
        Frame();
        switch (off) {
            case Off::ButtonNotInteractable: button->interactable = false; break;
            case Off::ButtonDisabled: button->SetEnabled(false); break;
            case Off::WidgetDisabled: w->SetEnabled(false); break;
            case Off::ToggleNotInteractable: toggle->interactable = false; break;
        }
        EXPECT_FALSE(w->CheckEnable());
        Press();
        Steps(10);
        ExpectScale(&w->gameObject(), 1, 1);
        Release();
        // Skips the event system, so the widget's own check must refuse the click.
        w->OnPointerClick({});  // even told directly
        EXPECT_EQ(downs, 0) << static_cast<int>(off);
        EXPECT_EQ(clicks, 0) << static_cast<int>(off);
        GameObject::Destroy(&w->gameObject());
        Frame();
    }
}

TEST_F(PressFeedback, NotAnimableStillRaisesThePress) {
    UITouchScale* w = MakeScale();
    w->animable = false;
    Frame();
    Press();
    Steps(15);
    ExpectScale(&w->gameObject(), 1, 1);
    EXPECT_EQ(downs, 1);
}

TEST_F(PressFeedback, ToggleModeSwellsOnOnePressAndShrinksOnTheNext) {
    UITouchScale* w = MakeScale();
    // The scale now stays at the end of a press: the first leaves all three axes at 1.14, the
    // second brings them back to 1.
    w->canntRecovery = true;
    Frame();
    Press();
    Release();
    Steps(40);
    ExpectScale(&w->gameObject(), 1.14f, 1.14f, 1.14f);
    Press();
    Release();
    Steps(40);
    ExpectScale(&w->gameObject(), 1, 1, 1);
    EXPECT_EQ(downs, 2);
}

TEST_F(PressFeedback, AnimatesTheAuthoredTargetAndReadsItsButton) {
    GameObject* holder = Box("holder", canvas, {0, 0}, {200, 80});
    holder->AddComponent<UIImage>();
    GameObject* icon = Box("icon", holder, {0, 0}, {50, 50});
    Button* iconButton = icon->AddComponent<Button>();
    UITouchScale* w = holder->AddComponent<UITouchScale>();
    w->target = icon;
    Frame();
    iconButton->interactable = false;
    EXPECT_FALSE(w->CheckEnable()) << "the target's button decides";
    iconButton->interactable = true;
    // Started directly rather than by a press, so the 15 frames count from this call.
    w->Anim(0.3f);
    Steps(15);
    ExpectScale(icon, 1.14f, 0.86f);
    ExpectScale(holder, 1, 1);
}

TEST_F(PressFeedback, ExpandWidgetAlternatesAndSaysSo) {
    GameObject* card = Box("card", canvas, {0, 0}, {200, 80});
    card->AddComponent<UIImage>();
    auto* w = card->AddComponent<UITouchExpandScale>();
    int downsHere = 0;
    w->onTouchDown.AddListener([&] { ++downsHere; });
    Frame();
    // Starts after the first frame, so only lines logged from the presses on are counted.
    LogCapture log;
    Press();
    Release();
    Steps(40);
    ExpectScale(card, 1.14f, 1.14f, 1.14f);
    EXPECT_TRUE(w->isScaled);
    Press();
    Release();
    Steps(40);
    ExpectScale(card, 1, 1, 1);
    EXPECT_FALSE(w->isScaled);
    // An ASSERT, because the two lines below index into the list and must not run on a shorter
    // one.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].text, "放大");
    EXPECT_EQ(log.Lines()[1].text, "缩小");
    // The third press must neither raise the event nor flip the state, so the count stays at 2.
    w->isCanClick = false;
    Press();
    Release();
    EXPECT_EQ(downsHere, 2);
    EXPECT_FALSE(w->isScaled);
}
