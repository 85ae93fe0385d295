// The play loop of a level: a tap takes an uncovered tile into the tile box next to the
// tiles with its face, three equal neighbours merge when the tapped tile lands, an empty
// board wins and a full box loses.
#include <algorithm>
#include <string>

#include "board/BoardFeedback.h"
#include "board/GameLogic.h"
#include "framework/BaseWindow.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "screens/AudioManager.h"
#include "screens/GameView.h"

namespace {
constexpr const char* kSettleWindow = "SettleGameView";
}

bool GameLogic::CheckTileIsInTileBox(const TileInfo* tileInfo) const {
    if (!tileInfo) return false;
    return std::any_of(waitingToMergeTileList.begin(), waitingToMergeTileList.end(),
                       [&](const TileInfo* t) { return t->tileID == tileInfo->tileID; });
}

bool GameLogic::IsEligible(const TileInfo* tile) const {
    return tile && tile->IsAlive() && !CheckTileIsInTileBox(tile) && !tile->isUperFloorPlacedTile && tile->isCanClicked;
}

void GameLogic::TakeTile(TileInfo* t) {
    // In the 0.8 s before the full-box test runs a tap can meet a box with every slot
    // taken. A face already in the box still goes in front of its group (the merge that
    // follows brings the box back), but a new face has no slot: the tap is refused and the
    // tile stays on the board, untouched.
    const bool faceInBox = std::any_of(waitingToMergeTileList.begin(), waitingToMergeTileList.end(),
                                       [&](const TileInfo* b) { return SameFace(*b, *t); });
    if (!faceInBox && waitingToMergeTileList.size() >= tilePosInTileBox.size()) return;
    AudioManager::Instance()->PlayTileClickAudio();
    t->isNeedCheckMerge = true;
    UpdateTileListPlaceInfo(t);
    UpdateWaitingToMergeTile(t);
    MovePos move;
    move.movestep = static_cast<int32_t>(curLevelTotalMove.size()) + 1;
    move.targetTile = t;
    move.startPos = t->curPos;
    move.endPos = t->prePos;
    curLevelTotalMove.push_back(move);
    platform::Log::Info("步骤栈中数量：" + std::to_string(curLevelTotalMove.size()));
}

void GameLogic::UpdateTileListPlaceInfo(TileInfo* r) {
    for (TileInfo* t : tileList) {
        if (t->floor + 1 != r->floor || std::abs(t->tileMeshColumn - r->tileMeshColumn) > 1 ||
            std::abs(t->tileMeshRow - r->tileMeshRow) > 1)
            continue;
        auto& covers = t->uperFloorTileList;
        if (auto it = std::find(covers.begin(), covers.end(), r->tileID); it != covers.end()) covers.erase(it);
        if (covers.empty()) {
            t->isUperFloorPlacedTile = false;
            t->ShowFace();
        }
    }
}

void GameLogic::UpdateWaitingToMergeTile(TileInfo* r) {
    if (auto it = std::find(tileList.begin(), tileList.end(), r); it != tileList.end()) tileList.erase(it);
    auto shift = [this](TileInfo* b) {
        b->prePos = b->curPos;
        b->curPos += offsetInTileBox;
        b->MoveToNextPos();
    };
    for (size_t i = 0; i < waitingToMergeTileList.size(); ++i) {
        if (!SameFace(*waitingToMergeTileList[i], *r)) continue;
        TileInfo* first = waitingToMergeTileList[i];
        shift(first);
        r->prePos = r->curPos;
        r->curPos = first->prePos;
        r->MoveToNextPos();
        waitingToMergeTileList.insert(waitingToMergeTileList.begin() + static_cast<long>(i), r);
        for (size_t k = i + 2; k < waitingToMergeTileList.size(); ++k) shift(waitingToMergeTileList[k]);
        return;
    }
    r->prePos = r->curPos;
    const size_t slot = waitingToMergeTileList.size();
    if (slot < tilePosInTileBox.size()) {
        r->curPos = tilePosInTileBox[slot];
    } else {
        // Only reachable by a caller that skips the full-box guard: the position past the
        // last slot, computed, never read beyond the slot list.
        const platform::Vector3 last = tilePosInTileBox.empty() ? platform::Vector3{} : tilePosInTileBox.back();
        r->curPos = last + offsetInTileBox * static_cast<float>(slot + 1 - tilePosInTileBox.size());
    }
    r->MoveToNextPos();
    waitingToMergeTileList.push_back(r);
}

void GameLogic::CheckMergeTile() {
    if (!waitingToMergeTileList.empty()) {
        // The face is kept by name: the tile it came from is destroyed by the merge.
        std::string ref = PictureName(waitingToMergeTileList[0]->tileSprite);
        int run = 1;
        for (size_t i = 1; i < waitingToMergeTileList.size(); ++i) {
            if (PictureName(waitingToMergeTileList[i]->tileSprite) != ref) {
                ref = PictureName(waitingToMergeTileList[i]->tileSprite);
                run = 1;
                continue;
            }
            if (++run < 3) continue;
            for (int m = 0; m < 3; ++m) {
                const size_t at = i - 2;
                if (at >= waitingToMergeTileList.size()) break;
                TileInfo* gone = waitingToMergeTileList[at];
                if (feedback) feedback->OnMergeTile(*gone, m);
                platform::GameObject::Destroy(&gone->gameObject());
                waitingToMergeTileList.erase(waitingToMergeTileList.begin() + static_cast<long>(at));
                AudioManager::Instance()->PlayMergeAudio();
                if (gameView) gameView->curLevelRemainTime += 10;
                AfterMergeAnim();
                if (tileList.empty()) {
                    if (gameView) gameView->isCanCalculateTime = false;
                    BaseWindow::Instance()->ShowWindow(kSettleWindow);
                }
            }
        }
    }
    SettleGame();
}

void GameLogic::AfterMergeAnim() {
    const std::vector<TileInfo*> copy = waitingToMergeTileList;
    if (copy.size() > tilePosInTileBox.size()) return;
    for (size_t x = 0; x < copy.size(); ++x) {
        copy[x]->prePos = copy[x]->curPos;
        copy[x]->curPos = tilePosInTileBox[x];
        copy[x]->MoveToNextPos();
    }
}

void GameLogic::SettleGame() {
    if (static_cast<int32_t>(waitingToMergeTileList.size()) < tileBoxTotalPos) return;
    gameStar = 0;
    isCanCliCk = false;
    BaseWindow::Instance()->ShowWindow(kSettleWindow);
    if (gameView) gameView->isCanCalculateTime = false;
    platform::Log::Info("方块盒子填满，游戏结束！");
}
