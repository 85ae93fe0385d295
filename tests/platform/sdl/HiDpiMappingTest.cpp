// A HiDPI screen: SDL reports the mouse in window coordinates and fingers as 0..1 of the
// window, while the game draws and hit-tests in the drawable's pixels, which are twice as
// many. A fake backend with a 720 x 1280 window on a 1440 x 2560 drawable feeds real SDL
// events through the backend's translation into the real game scene.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>

#include "persistence/AppConst.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/pictures/SpriteStore.h"
#include "platform/core/Transform.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlEvents.h"
#include "platform/ui/Canvas.h"
#include "screens/GameView.h"

using namespace platform;

namespace {

class FakeHiDpiBackend : public IBackend {
public:
    Vector2Int window{720, 1280};
    Vector2Int drawable{1440, 2560};

    std::string Name() const override { return "fake-hidpi"; }
    void PollEvents(std::vector<RawEvent>& out) override {
        out.clear();
        for (const SDL_Event& e : pending)
            if (auto raw = SdlEvents::Translate(e, DrawableMapping::FromSizes(window, drawable))) out.push_back(*raw);
        pending.clear();
    }
    IRenderer* Renderer() override { return nullptr; }
    IAudioDevice& Audio() override { return inner_.Audio(); }
    IFontRasterizer& Fonts() override { return inner_.Fonts(); }
    Vector2Int ScreenSize() const override { return drawable; }
    bool OpenURL(const std::string&) override { return false; }
    double WallSeconds() override { return 0; }

    // A mouse press or release at a point of the window, as SDL reports it.
    void Mouse(bool down, Vector2Int at) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = at.x;
        e.button.y = at.y;
        pending.push_back(e);
    }
    std::deque<SDL_Event> pending;

private:
    HeadlessBackend inner_{drawable};
};

SDL_Event MouseDownAt(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

}  // namespace

TEST(HiDpiMapping, WindowPointsBecomeDrawablePixels) {
    // Telling a touch screen from a trackpad asks SDL's video layer about the device.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    struct Case {
        Vector2Int window, drawable;
        Vector2 mouse, expectedMouse, finger, expectedFinger;
    } cases[] = {
        {{720, 1280}, {720, 1280}, {100, 200}, {100, 200}, {0.5f, 0.25f}, {360, 320}},     // plain screen
        {{720, 1280}, {1440, 2560}, {100, 200}, {200, 400}, {0.5f, 0.25f}, {720, 640}},    // 2x
        {{400, 800}, {1200, 2400}, {399, 799}, {1197, 2397}, {1, 1}, {1200, 2400}},        // 3x, far corner
    };
    for (const Case& c : cases) {
        const DrawableMapping mapping = DrawableMapping::FromSizes(c.window, c.drawable);
        std::optional<RawEvent> mouse =
            SdlEvents::Translate(MouseDownAt(static_cast<int>(c.mouse.x), static_cast<int>(c.mouse.y)), mapping);
        ASSERT_TRUE(mouse);
        EXPECT_EQ(mouse->position, c.expectedMouse);
        SDL_Event finger{};
        finger.type = SDL_FINGERDOWN;
        finger.tfinger.touchId = 1;
        finger.tfinger.fingerId = 3;
        finger.tfinger.x = c.finger.x;
        finger.tfinger.y = c.finger.y;
        std::optional<RawEvent> touch = SdlEvents::Translate(finger, mapping);
        ASSERT_TRUE(touch);
        EXPECT_EQ(touch->position, c.expectedFinger);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(HiDpiMapping, TheGameOnA2xScreenDrawsAt2xAndTakesClicksInWindowPoints) {
    AppConst::ResetToDefaults();
    AppConst::IsFirstLoginGame = 0;  // no reward window over the board
    Random::Seed(7);
    FakeHiDpiBackend backend;
    Engine engine(backend, EngineOptions{TILESTACK_SOURCE_ASSETS, {}});
    ASSERT_TRUE(engine.scenes().LoadSceneNow("Game"));
    engine.Step(1.0f / 60);
    engine.Step(1.0f / 60);
    EXPECT_EQ(engine.sprites().pixelScale(), 2.0f);
    const Sprite* face = engine.sprites().Get("apple");
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->image.width, 2 * face->width) << "a face is painted with the screen's pixels";

    GameView* view = engine.scenes().FindObjectOfType<GameView>();
    GameObject* start = engine.scenes().FindByName("startBtn");
    ASSERT_TRUE(view && start);
    const Rect r = start->transform().WorldRect();
    const Vector2 pixel = Canvas::ToScreen({r.x + r.width / 2, r.y + r.height / 2, 0}, backend.drawable);
    const Vector2Int point{static_cast<int>(pixel.x / 2), static_cast<int>(pixel.y / 2)};  // window points
    backend.Mouse(true, point);
    engine.Step(1.0f / 60);
    backend.Mouse(false, point);
    engine.Step(1.0f / 60);
    EXPECT_TRUE(view->gameView && view->gameView->activeSelf()) << "the click at the window's point pressed START";
}
