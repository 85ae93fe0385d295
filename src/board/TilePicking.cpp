// The play loop of a level: a tap takes an uncovered tile into the tile box next to the
// tiles with its face, three equal neighbours merge when the tapped tile lands, an empty
// board wins and a full box loses.
#include <algorithm>
#include <string>

#include "board/BoardFeedback.h"
#include "board/GameLogic.h"
#include "framework/BaseWindow.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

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
    // taken. A face already in the box still joins its group (on the group's slot, see
    // UpdateWaitingToMergeTile), but a new face has no slot: the tap is refused and the
    // tile stays on the board, untouched.
    const bool faceInBox = std::any_of(waitingToMergeTileList.begin(), waitingToMergeTileList.end(),
                                       [&](const TileInfo* b) { return SameFace(*b, *t); });
    if (!faceInBox && waitingToMergeTileList.size() >= tilePosInTileBox.size()) return;
    if (gameView) gameView->OnSoundDue(BoardSound::TileClick);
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
    // With every slot taken, shifting the group and what follows would push the last tile
    // off the tray's end: the tile then joins its group on the group's first slot, and the
    // merge it completes (or the full-box test) settles the box when it lands.
    const bool full = waitingToMergeTileList.size() >= tilePosInTileBox.size();
    for (size_t i = 0; i < waitingToMergeTileList.size(); ++i) {
        if (!SameFace(*waitingToMergeTileList[i], *r)) continue;
        TileInfo* first = waitingToMergeTileList[i];
        if (full) {
            r->prePos = r->curPos;
            r->curPos = first->curPos;
            r->MoveToNextPos();
            waitingToMergeTileList.insert(waitingToMergeTileList.begin() + static_cast<long>(i), r);
            return;
        }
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
    // The first three neighbours with one face merge; then the box is walked again from its
    // start, because the tiles that closed up can make a triple the walk had passed (two
    // triples completed in one flight), until no triple is left.
    auto mergeFirstTriple = [this] {
        auto& box = waitingToMergeTileList;
        for (size_t i = 2; i < box.size(); ++i) {
            // The face is kept by name: the tiles it came from are destroyed by the merge.
            const std::string face = PictureName(box[i]->tileSprite);
            if (PictureName(box[i - 1]->tileSprite) != face || PictureName(box[i - 2]->tileSprite) != face) continue;
            for (int m = 0; m < 3; ++m) {
                TileInfo* gone = box[i - 2];
                if (feedback) feedback->OnMergeTile(*gone, m);
                platform::GameObject::Destroy(&gone->gameObject());
                box.erase(box.begin() + static_cast<long>(i - 2));
                if (gameView) {
                    gameView->OnSoundDue(BoardSound::Merge);
                    gameView->OnLevelTimeAdded(10);
                }
                AfterMergeAnim();
                if (tileList.empty()) {
                    if (gameView) gameView->OnLevelWon();
                    BaseWindow::Instance()->ShowWindow(kSettleWindow);
                }
            }
            return true;
        }
        return false;
    };
    while (mergeFirstTriple()) {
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
    if (gameView) gameView->OnLevelLost();
    platform::Log::Info("方块盒子填满，游戏结束！");
}
