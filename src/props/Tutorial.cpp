// The guided lessons of levels 1 to 4, stepped once a frame after the periodic save. Level
// 1 leads the player through one triple tile by tile while every other tile refuses clicks;
// levels 2, 3 and 4 show the hint, backstep and refresh buttons once the box holds two tiles
// and block the board until that button is pressed.
#include "board/BoardFeedback.h"
#include "board/GameLogic.h"
#include "persistence/AppConst.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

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

namespace {
// Level 1: the lesson starts once the board takes clicks (after the first-login reward).
void StartFirstLesson(GameLogic& logic) {
    if (logic.CalculateGuideTile()) {
        AppConst::IsFirstGuide = 1;
        if (logic.gameView)
            logic.gameView->MoveFingerArround(logic.guideTiles[0]->curPos, PositionOf(logic.tileBoxFirstTilePos), 0);
    } else if (!logic.tileList.empty()) {
        // Searching again every frame would only find the same board; the lesson is given
        // up and the level plays freely.
        AppConst::IsFirstGuide = 1;
        platform::Log::Info("guide: no face has three uncovered tiles; the first lesson is skipped");
    }
}

// Levels 2 to 4: the prop pointer comes once the box holds two tiles.
void StartPropLesson(GameLogic& logic) {
    BoardFeedback* view = logic.gameView;
    if (!view || logic.waitingToMergeTileList.size() != 2) return;
    if (logic.playerLevel == 2 && AppConst::IsGuideHint == 0 && !logic.isGuideHint) {
        logic.isGuideHint = true;
        view->GuideHint();
    } else if (logic.playerLevel == 3 && AppConst::IsGuideBackstep == 0 && !logic.isGuideBackstep) {
        logic.isGuideBackstep = true;
        view->GuideBackstep();
    } else if (logic.playerLevel == 4 && AppConst::IsGuideRefresh == 0 && !logic.isGuideRefresh) {
        logic.isGuideRefresh = true;
        view->GuideRefresh();
    }
}

void PointAtLessonTile(GameLogic& logic, size_t index) {
    if (!logic.gameView || index >= logic.guideTiles.size()) return;
    TileInfo* tile = logic.guideTiles[index].Get();
    if (!tile) return;
    const platform::Vector3 slot = PositionOf(logic.tileBoxFirstTilePos);
    logic.gameView->MoveFingerArround(tile->curPos, slot, static_cast<int32_t>(index));
}

// Level 1 goes on as soon as the box count shows the last lesson tile was picked (the box
// list changes at the pick, before the tile lands).
void FollowFirstLesson(GameLogic& logic) {
    const size_t inBox = logic.waitingToMergeTileList.size();
    if (inBox == 1 && !logic.isGuideTile2 && !logic.guideTiles.empty()) {
        logic.isGuideTile2 = true;
        PointAtLessonTile(logic, 1);
    } else if (inBox == 2 && !logic.isGuideTile3 && !logic.guideTiles.empty()) {
        logic.isGuideTile3 = true;
        PointAtLessonTile(logic, 2);
    } else if (inBox == 0 && logic.isGuideTile3) {
        if (logic.gameView) logic.gameView->SetFingerStatus(false);
        for (TileInfo* t : logic.tileList) t->isCanClicked = true;
    }
}
}  // namespace

void GameLogic::GuideStep() {
    if (AppConst::IsGuide != 0) return;
    if (playerLevel == 1 && AppConst::IsFirstGuide == 0 && isCanCliCk) StartFirstLesson(*this);
    else StartPropLesson(*this);
    FollowFirstLesson(*this);
}
