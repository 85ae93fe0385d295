// The game controller's moves between screens, asked for by the windows: leaving a level
// for the home page keeps its tiles (only hidden) so the next start can show them again.
#include "board/GameLogic.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "screens/BackgroundCtrl.h"
#include "screens/GameView.h"

namespace {
void HideTiles(const std::vector<TileInfo*>& tiles) {
    for (TileInfo* t : tiles)
        if (t && t->IsAlive()) t->gameObject().SetActive(false);
}
}  // namespace

void GameLogic::BackToHome() {
    SaveCurLevelRemainTiles();
    GameView* view = GameView::Of(*this);
    if (view) view->BackToHome();
    HideTiles(tileList);
    HideTiles(waitingToMergeTileList);
    if (view) view->isCanCalculateTime = false;
}

void GameLogic::BackToLevelPage() {
    if (GameView* view = GameView::Of(*this)) view->EnterLevelPage();
}

void GameLogic::EnterGame() {
    if (GameView* view = GameView::Of(*this)) view->EnterGame();
}

void GameLogic::RestartCountDown() {
    if (GameView* view = GameView::Of(*this)) view->isCanCalculateTime = true;
}

void GameLogic::DisplayPropsCount() {
    if (GameView* view = GameView::Of(*this)) view->DisplayPropsCount();
}

void GameLogic::SetGameBgSprite(int32_t index) {
    // The controller starts before the screen controller binds it, and the picker lives on
    // a page that starts hidden.
    if (!backgroundCtrl) backgroundCtrl = platform::SceneManager::Current().FindObjectOfTypeIncludingInactive<BackgroundCtrl>();
    if (backgroundCtrl) backgroundCtrl->SetGameBg(index);
}
