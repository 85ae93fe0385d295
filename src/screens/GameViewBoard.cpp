// The game screen as the board's listener: what the rules tell of a level lands here, on
// the countdown, the stars and the sound player. The screen registers itself with the
// game controller as soon as it wakes, so every other screen part that starts after it
// finds it there, and takes itself off when it goes.
#include "board/GameLogic.h"
#include "screens/AudioManager.h"
#include "screens/GameView.h"

GameView* GameView::Of(const GameLogic& logic) { return dynamic_cast<GameView*>(logic.gameView); }

void GameView::RegisterWithBoard() {
    board_ = GameLogic::Instance();
    board_->gameView = this;
}

void GameView::OnDestroy() {
    // The controller outlives the scene; it must not keep telling a screen that is gone.
    if (GameLogic* logic = board_.Get(); logic && logic->gameView == this) logic->gameView = nullptr;
}

void GameView::OnSoundDue(BoardSound sound) {
    switch (sound) {
        case BoardSound::TileClick:
            AudioManager::Instance()->PlayTileClickAudio();
            break;
        case BoardSound::Merge:
            AudioManager::Instance()->PlayMergeAudio();
            break;
    }
}

void GameView::OnLevelWon() { isCanCalculateTime = false; }

void GameView::OnLevelLost() { isCanCalculateTime = false; }

void GameView::OnLevelTimeAdded(float seconds) { curLevelRemainTime += seconds; }

void GameView::OnCountDownResumed() { isCanCalculateTime = true; }

int32_t GameView::ShownStars() const { return curShowStar; }
