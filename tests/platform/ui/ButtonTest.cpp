// Buttons and toggles driven by real pointer events through the engine's frame.
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/LogCapture.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UiFixture.h"

using namespace platform;

namespace {

// One 200 x 100 button in the middle of the canvas, with a listener that counts clicks. Test
// positions are canvas units from the centre with y upwards, so the button covers x -100 to 100
// and y -50 to 50.
class UiButton : public tilestack_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        GameObject* go = Box("button", canvas, {0, 0}, {200, 100});
        // The image is what a press hits and what the button tints.
        image = go->AddComponent<UIImage>();
        button = go->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
    }
    UIImage* image = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

}  // namespace

TEST_F(UiButton, ClickNeedsPressAndReleaseOnAnInteractableActiveButton) {
    const Vector2 on{50, 20}, off{300, 400};
    struct Case {
        const char* what;
        bool interactable, active;
        Vector2 down, up;
        int clicks;
    };
    const Case cases[] = {
        {"down and up on it", true, true, on, on, 1},
        {"released elsewhere", true, true, on, off, 0},
        {"pressed elsewhere", true, true, off, on, 0},
        {"not interactable", false, true, on, on, 0},
        {"inactive", true, false, on, on, 0},
    };
    for (const Case& c : cases) {
        clicks = 0;
        // One button serves all the rows, so both flags and the counter are set afresh on each
        // pass; otherwise a row would inherit the state of the one before.
        button->interactable = c.interactable;
        button->gameObject().SetActive(c.active);
        Down(c.down);
        Up(c.up);
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }
}

TEST_F(UiButton, ThrowingListenerIsLoggedAndTheOthersStillRun) {
    // The throwing listener sits between the counter from SetUp and the one below, so a click has
    // to get past the exception to reach the last.
    button->onClick.AddListener([] { throw std::runtime_error("broken listener"); });
    int after = 0;
    button->onClick.AddListener([&] { ++after; });
    LogCapture log;
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.HasPrefix("event listener: broken listener"));
}

// A window's close handler takes another handler off the same button: that one must not
// run on the tap that removed it.
TEST_F(UiButton, AListenerTakenOffDuringAClickIsNotCalledByIt) {
    int later = 0;
    Event<>::Token laterToken = 0;
    // The token is captured by reference because it is known only after the next AddListener call
    // returns.
    button->onClick.AddListener([&] { button->onClick.RemoveListener(laterToken); });
    laterToken = button->onClick.AddListener([&] { ++later; });
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(later, 0);
    Tap({0, 0});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(later, 0);
    // The counter from SetUp and the remover are left. On the second tap the remover passed a
    // token already taken off, which changed nothing.
    EXPECT_EQ(button->onClick.ListenerCount(), 2u);
}

TEST_F(UiButton, RemoveAllListenersSilencesTheButton) {
    button->onClick.RemoveAllListeners();
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiButton, TintDarkensWhilePressedAndGreysWhenDisabled) {
    image->color = {1, 0.5f, 0, 1};
    Frame();
    EXPECT_EQ(image->color, (Color{1, 0.5f, 0, 1}));
    Down({0, 0});
    EXPECT_LT(image->color.r, 1);
    // Release has to bring back the exact authored colour, so the tint must not build up in
    // image->color from one press to the next.
    Up({0, 0});
    EXPECT_EQ(image->color, (Color{1, 0.5f, 0, 1}));
    button->interactable = false;
    Frame();
    EXPECT_LT(image->color.a, 1) << "disabled is greyed";
    button->interactable = true;
    Frame();
    EXPECT_EQ(image->color, (Color{1, 0.5f, 0, 1})) << "the authored colour comes back";
}

TEST_F(UiButton, WindowAboveTheHudTakesTheClick) {
    // A window's panel on a higher canvas covers the HUD button.
    GameObject* window = MakeCanvas("Window", 10);
    // The panel has no handler, yet its image still stops the press: the topmost target takes the
    // hit whether or not anything there listens.
    Box("panel", window, {0, 0}, {600, 600})->AddComponent<UIImage>();
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(engine.events().IsPointerOverUI(-1));
    window->SetActive(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiButton, LaterSiblingIsOnTopAndNonTargetsLetThePressThrough) {
    // Added to the same canvas after the button, so it is drawn over it and covers it fully.
    UIImage* cover = Box("cover", canvas, {0, 0}, {400, 400})->AddComponent<UIImage>();
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);
    cover->raycastTarget = false;
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiButton, ToggleFlipsOnClickWhileInteractable) {
    // At y 300 the toggle is clear of the button, which ends at y 50.
    GameObject* go = Box("toggle", canvas, {0, 300}, {100, 100});
    go->AddComponent<UIImage>();
    Toggle* toggle = go->AddComponent<Toggle>();
    std::vector<bool> seen;
    toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    Tap({0, 300});
    Tap({0, 300});
    toggle->interactable = false;
    Tap({0, 300});
    // The toggle starts off, so two taps report true and then false; the third, made while it is
    // not interactable, reports nothing.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(toggle->isOn());
}
