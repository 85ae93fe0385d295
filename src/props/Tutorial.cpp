// The guided lessons of levels 1 to 4, stepped once a frame after the periodic save. Level
// 1 leads the player through one triple tile by tile while every other tile refuses clicks;
// levels 2, 3 and 4 show the hint, backstep and refresh buttons once the box holds two tiles
// and block the board until that button is pressed.
#include "board/GameLogic.h"
#include "persistence/AppConst.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "screens/GameView.h"

namespace {
platform::Vector3 PositionOf(const platform::GameObject* go) {
    return go ? go->transform().position() : platform::Vector3{};
}
}  // namespace

bool GameLogic::CalculateGuideTile() {
    for (TileInfo* t : tileList) t->isCanClicked = false;
    for (size_t i = 0; i < tileList.size(); ++i) {
        TileInfo* first = tileList[i];
        if (first->isUperFloorPlacedTile) continue;
        guideTiles.assign(1, first);
        for (size_t k = i + 1; k < tileList.size() && guideTiles.size() < 3; ++k) {
            TileInfo* t = tileList[k];
            if (!t->isUperFloorPlacedTile && SameFace(*t, *first)) guideTiles.push_back(t);
        }
        if (guideTiles.size() == 3) return true;
    }
    // No face has three uncovered tiles: a lesson cannot be given, and a new player must
    // never face a board where nothing can be clicked.
    guideTiles.clear();
    for (TileInfo* t : tileList) t->isCanClicked = true;
    return false;
}

void GameLogic::GuideStep() {
    if (AppConst::IsGuide != 0) return;
    const size_t inBox = waitingToMergeTileList.size();
    if (playerLevel == 1 && AppConst::IsFirstGuide == 0 && isCanCliCk) {
        if (CalculateGuideTile()) {
            AppConst::IsFirstGuide = 1;
            if (gameView) gameView->MoveFingerArround(guideTiles[0]->curPos, PositionOf(tileBoxFirstTilePos), 0);
        } else if (!tileList.empty()) {
            // Searching again every frame would only find the same board; the lesson is
            // given up and the level plays freely.
            AppConst::IsFirstGuide = 1;
            platform::Log::Info("guide: no face has three uncovered tiles; the first lesson is skipped");
        }
    } else if (inBox == 2 && gameView) {
        if (playerLevel == 2 && AppConst::IsGuideHint == 0 && !isGuideHint) {
            isGuideHint = true;
            gameView->GuideHint();
        } else if (playerLevel == 3 && AppConst::IsGuideBackstep == 0 && !isGuideBackstep) {
            isGuideBackstep = true;
            gameView->GuideBackstep();
        } else if (playerLevel == 4 && AppConst::IsGuideRefresh == 0 && !isGuideRefresh) {
            isGuideRefresh = true;
            gameView->GuideRefresh();
        }
    }
    // Level-1 follow-up: the next lesson tile as soon as the box count shows the last one
    // was picked (the box list changes at the pick, before the tile lands).
    if (inBox == 1 && !isGuideTile2 && !guideTiles.empty()) {
        isGuideTile2 = true;
        if (gameView && guideTiles.size() > 1 && guideTiles[1])
            gameView->MoveFingerArround(guideTiles[1]->curPos, PositionOf(tileBoxFirstTilePos), 1);
    } else if (inBox == 2 && !isGuideTile3 && !guideTiles.empty()) {
        isGuideTile3 = true;
        if (gameView && guideTiles.size() > 2 && guideTiles[2])
            gameView->MoveFingerArround(guideTiles[2]->curPos, PositionOf(tileBoxFirstTilePos), 2);
    } else if (waitingToMergeTileList.empty() && isGuideTile3) {
        if (gameView) gameView->SetFingerStatus(false);
        for (TileInfo* t : tileList) t->isCanClicked = true;
    }
}
