// The game scene's four screens and the buttons that move between them. Exactly one screen
// shows at a time; the game screen leaves the three pages as they were inside the hidden
// rest view, so every way back out sets all three.
#include "board/GameLogic.h"
#include "framework/BaseWindow.h"
#include "persistence/AppConst.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "screens/AudioManager.h"
#include "screens/BackgroundCtrl.h"
#include "screens/GameView.h"
#include "screens/LevelCtrl.h"

namespace {
void Show(platform::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

void Wire(platform::Button* button, void (GameView::*handler)(), GameView* view) {
    if (button) button->onClick.AddListener([view, handler] { (view->*handler)(); });
}

void ClickSound() { AudioManager::Instance()->PlayBtnClickAudio(); }

// A level left lost: a full box, a board cleared too slowly for a star, or a countdown run
// out. Resumed as it stands it could only be lost again.
bool LeftLost(const GameLogic& logic, const GameView& view) {
    const bool boxFull = static_cast<int32_t>(logic.waitingToMergeTileList.size()) >= logic.tileBoxTotalPos;
    const bool cleared = logic.tileList.empty() && logic.waitingToMergeTileList.empty();
    return boxFull || cleared || view.curLevelRemainTime <= 0;
}
}  // namespace

void GameView::Start() {
    if (guideFinger) fingerPos = guideFinger->transform().localPosition;
    // The pickers sit on pages that start hidden, so they are looked up inactive included.
    platform::SceneManager& scenes = platform::SceneManager::Current();
    if (!levelCtrl) levelCtrl = scenes.FindObjectOfTypeIncludingInactive<LevelCtrl>();
    if (!backgroundCtrl) backgroundCtrl = scenes.FindObjectOfTypeIncludingInactive<BackgroundCtrl>();
    Show(gameView, false);
    Show(tileBox, false);
    Show(restView, true);
    DisplayPropsCount();
    Wire(startBtn, &GameView::OnStartBtnClick, this);
    Wire(settingBtn, &GameView::OnSettingBtnClick, this);
    Wire(shopBtn, &GameView::OnShopBtnClick, this);
    Wire(homeBtn, &GameView::OnHomeBtnClick, this);
    Wire(levelBtn, &GameView::OnLevelBtnClick, this);
    Wire(bgIamgeBtn, &GameView::OnBgImageBtnClick, this);
    Wire(pauseGameBtn, &GameView::OnPauseGameBtnClick, this);
    Wire(hintBtn, &GameView::OnHintBtnClick, this);
    Wire(backstepBtn, &GameView::OnBackstepBtnClick, this);
    Wire(refreshBtn, &GameView::OnRefreshBtnClick, this);
}

void GameView::EnterGame() {
    Show(gameView, true);
    Show(tileBox, true);
    Show(restView, false);
}

void GameView::BackToHome() {
    Show(gameView, false);
    Show(tileBox, false);
    Show(restView, true);
    Show(home, true);
    Show(level, false);
    Show(bgImage, false);
}

void GameView::EnterLevelPage() {
    Show(gameView, false);
    Show(tileBox, false);
    Show(restView, true);
    Show(home, false);
    Show(level, true);
    Show(bgImage, false);
    if (levelCtrl) levelCtrl->Init();
}

void GameView::OnStartBtnClick() {
    ClickSound();
    EnterGame();
    GameLogic* logic = GameLogic::Instance();
    const bool rewardShown = AppConst::IsFirstLoginGame == 1;
    if (rewardShown) {
        BaseWindow::Instance()->ShowWindow("FirstLoginRewardView");
        logic->isCanCliCk = false;
    }
    if (AppConst::IsNewGame == 1) {
        logic->CreateNewGame();
    } else {
        logic->RecoverGame();
        // A lost level is never brought back lost: it starts again from its recorded layout
        // with a fresh countdown. The loss stands and nothing is paid.
        if (LeftLost(*logic, *this)) {
            platform::Log::Info("the level in play was lost; it starts again from its layout");
            logic->RestartGame();
        }
    }
    // Both starts set the countdown going; it waits for the reward to be taken.
    if (rewardShown) isCanCalculateTime = false;
    logic->isCanSaveData = true;
}

void GameView::OnHomeBtnClick() {
    ClickSound();
    Show(home, true);
    Show(level, false);
    Show(bgImage, false);
}

void GameView::OnLevelBtnClick() {
    ClickSound();
    Show(home, false);
    Show(level, true);
    Show(bgImage, false);
    if (levelCtrl) levelCtrl->Init();
}

void GameView::OnBgImageBtnClick() {
    ClickSound();
    Show(home, false);
    Show(level, false);
    Show(bgImage, true);
    if (backgroundCtrl) backgroundCtrl->Init();
}

void GameView::OnShopBtnClick() {
    ClickSound();
    BaseWindow::Instance()->ShowWindow("ShopView");
}

void GameView::OnSettingBtnClick() {
    ClickSound();
    BaseWindow::Instance()->ShowWindow("SettingView");
}

void GameView::OnPauseGameBtnClick() {
    ClickSound();
    BaseWindow::Instance()->ShowWindow("PauseGameView");
    isCanCalculateTime = false;
    AppConst::TotalLevelTime = curLevelTotalTime;
    AppConst::RemainLevelTime = curLevelRemainTime;
}
