#pragma once
// The game scene itself on the headless engine, shown as the game screen (home pages
// hidden), with a plain stand-in for the result window so a test sees only whether it was
// shown. The board helpers (hand-made tiles with plain pictures, landing flights) come
// from the board fixture; the controller and the screen are the scene's own.
#include <string>

#include "board/BoardFixture.h"
#include "board/GameTouchCtrl.h"
#include "framework/BaseWindow.h"
#include "platform/core/Scene.h"
#include "platform/core/TouchScreenEvents.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/GameView.h"

class GameScreenFixture : public BoardFixture {
protected:
    GameView* view = nullptr;

    void SetUp() override {
        AppConst::ResetToDefaults();
        platform::Random::Seed(12345);
        ASSERT_TRUE(engine.scenes().LoadSceneNow("Game"));
        engine.templates().LoadFromText("Prefabs/Windows/SettleGameView", R"({"name":"SettleGameView"})");
        Frame();  // Start: slots, mesh, the screen's references
        logic = GameLogic::Instance();
        view = platform::SceneManager::Current().FindObjectOfType<GameView>();
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(logic->gameView, view);
        if (view->restView) view->restView->SetActive(false);
        if (view->gameView) view->gameView->SetActive(true);
    }

    // Frames of a sixtieth of a second until `seconds` of game time have passed.
    void Play(float seconds) {
        for (int n = static_cast<int>(seconds * 60.0f + 0.5f); n > 0; --n) Frame();
    }
    // A real click on the tile's place, through the camera and the hit test.
    void Tap(const TileInfo* t) { ClickAt(t->transform().position()); }
    // A finger's tap on the tile as a phone delivers it (the finger and SDL's mouse copy of
    // it), lifted two frames later.
    void TouchTile(const TileInfo* t) {
        const platform::Vector2 at = platform::Camera::main()->WorldToScreenPoint(t->transform().position());
        for (const platform::RawEvent& e : touchScreen.Down(1, at)) engine.Inject(e);
        Frame();
        Frame();
        for (const platform::RawEvent& e : touchScreen.Up(1, at)) engine.Inject(e);
        Frame();
    }
    platform::TouchScreenEvents touchScreen;
    bool SettleShown() const {
        platform::GameObject* w = BaseWindow::Instance()->FindWindow("SettleGameView");
        return w && w->activeSelf();
    }
    // A new level at `level`, dealt from the real layouts, with its countdown running.
    void NewLevel(int level) {
        AppConst::PlayerCompleteLevel = level;
        logic->CreateNewGame();
        Frame();
    }
    static std::string TextOf(const platform::Text* text) { return text ? text->text : "<none>"; }
};
