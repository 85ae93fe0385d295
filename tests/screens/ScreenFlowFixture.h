#pragma once
// The whole game scene on the headless engine with its real windows and grids, in a fresh
// data folder. Buttons are pressed by real clicks at their place on the screen, so a test
// also sees that nothing covers them; windows are looked up by name like the game does.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/GameLogic.h"
#include "framework/BaseWindow.h"
#include "persistence/AppConst.h"
#include "platform/core/Engine.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/TempFolder.h"
#include "platform/core/TouchScreenEvents.h"
#include "screens/GameView.h"

class ScreenFlowFixture : public ::testing::Test {
protected:
    tilestack_test::TempFolder data{"screens"};
    platform::HeadlessBackend backend;
    std::unique_ptr<platform::Engine> engine;
    GameLogic* logic = nullptr;
    GameView* view = nullptr;

    void SetUp() override {
        AppConst::ResetToDefaults();
        AppConst::IsGuide = 1;  // the flows, without the level-1 lesson holding the tiles
        platform::Random::Seed(4242);
        StartScene();
    }
    void TearDown() override {
        engine.reset();
        AppConst::Clear();
    }

    void StartScene() {
        engine = std::make_unique<platform::Engine>(backend, platform::EngineOptions{TILESTACK_SOURCE_ASSETS, data.Path()});
        ASSERT_TRUE(engine->scenes().LoadSceneNow("Game"));
        Frame();
        logic = GameLogic::Instance();
        view = platform::SceneManager::Current().FindObjectOfType<GameView>();
        ASSERT_NE(view, nullptr);
    }

    void Frame(float dt = 1.0f / 60) {
        backend.Advance(dt);
        engine->Step(dt);
    }
    void Play(float seconds) {
        for (int n = static_cast<int>(seconds * 60.0f + 0.5f); n > 0; --n) Frame();
    }
    void Land() { Frame(TileInfo::kMoveSeconds + 0.05f); }

    // A mouse press and, a frame later, its release at the middle of a UI object, as a
    // person clicks.
    void Click(const platform::GameObject* target) {
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(target->activeInHierarchy()) << target->name << " is not shown";
        ClickAt(platform::Canvas::ToScreen(target->transform().position(), backend.ScreenSize()));
    }
    // The same at a screen point (a place on the board, through the camera).
    void ClickAt(platform::Vector2 screen) {
        platform::RawEvent e;
        e.position = screen;
        e.button = 1;
        e.kind = platform::RawEvent::Kind::MouseDown;
        backend.Push(e);
        Frame();
        e.kind = platform::RawEvent::Kind::MouseUp;
        backend.Push(e);
        Frame();
    }
    void Click(const platform::Button* button) {
        ASSERT_NE(button, nullptr);
        Click(&button->gameObject());
    }
    // A finger's tap at a screen point as a phone delivers it through SDL (the finger and
    // SDL's mouse copy of it), lifted a few frames later.
    void TouchAt(platform::Vector2 screen) {
        for (const platform::RawEvent& e : touchScreen.Down(1, screen)) backend.Push(e);
        for (int i = 0; i < 4; ++i) Frame();
        for (const platform::RawEvent& e : touchScreen.Up(1, screen)) backend.Push(e);
        Frame();
        Frame();
    }
    // The same at the middle of a UI object, or of a tile on the board.
    void Touch(const platform::GameObject* target) {
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(target->activeInHierarchy()) << target->name << " is not shown";
        TouchAt(platform::Canvas::ToScreen(target->transform().position(), backend.ScreenSize()));
    }
    void Touch(const platform::Button* button) {
        ASSERT_NE(button, nullptr);
        Touch(&button->gameObject());
    }
    void Touch(const TileInfo* tile) {
        ASSERT_NE(tile, nullptr);
        TouchAt(platform::Camera::main()->WorldToScreenPoint(tile->transform().position()));
    }
    platform::TouchScreenEvents touchScreen;
    void Key(const std::string& name) {
        platform::RawEvent e;
        e.kind = platform::RawEvent::Kind::Key;
        e.key = name;
        backend.Push(e);
        Frame();
    }
    platform::GameObject* Named(const char* name) const { return platform::SceneManager::Current().FindByName(name); }

    platform::GameObject* Window(const char* name) const { return BaseWindow::Instance()->FindWindow(name); }
    bool WindowShown(const char* name) const {
        platform::GameObject* w = Window(name);
        return w && w->activeSelf();
    }
    template <class T>
    T* WindowOf(const char* name) const {
        platform::GameObject* w = Window(name);
        return w ? w->GetComponent<T>() : nullptr;
    }
    // A button or text inside a shown window, by its name.
    platform::GameObject* InWindow(const char* window, const char* part) const {
        platform::GameObject* w = Window(window);
        return w ? w->FindDeep(part) : nullptr;
    }
    std::string TextIn(const char* window, const char* part) const {
        platform::GameObject* go = InWindow(window, part);
        const platform::Text* t = go ? go->GetComponent<platform::Text>() : nullptr;
        return t ? t->text : "<none>";
    }

    // Which of the six screen roots are shown, as a word per root: "gameView tileBox ...".
    std::string ShownRoots() const {
        std::string out;
        for (platform::GameObject* go : {view->gameView, view->tileBox, view->restView, view->home, view->level, view->bgImage})
            if (go && go->activeSelf()) out += (out.empty() ? "" : " ") + go->name;
        return out;
    }

    // The start button from the home page, with the first-login reward already taken.
    void StartLevel() {
        AppConst::IsFirstLoginGame = 0;
        Click(view->startBtn);
    }
    // The level is won with `stars` stars: the board is cleared the way a win opens the
    // result window, with the star count the countdown shows.
    void Win(int stars) {
        view->isCanCalculateTime = false;
        logic->gameStar = stars;
        BaseWindow::Instance()->ShowWindow("SettleGameView");
        Frame();
    }
};
