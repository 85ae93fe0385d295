// Backstep: the most recent pick whose tile is still in the box goes back to the board
// position it was taken from, covering again what it covered, and the box closes up.
#include <algorithm>
#include <string>

#include "board/GameLogic.h"
#include "platform/core/Log.h"

namespace {
void FlyTo(TileInfo* tile, platform::Vector3 target) {
    tile->prePos = tile->curPos;
    tile->curPos = target;
    tile->MoveToNextPos();
}
}  // namespace

bool GameLogic::BackStep() {
    if (waitingToMergeTileList.empty() || curLevelTotalMove.empty()) return false;
    // Entries of merged tiles are dropped on the way; so is one whose tile is no longer in
    // the box, which would otherwise be put on the board a second time.
    TileInfo* tile = nullptr;
    platform::Vector3 boardPos;
    while (!curLevelTotalMove.empty()) {
        const MovePos last = curLevelTotalMove.back();
        curLevelTotalMove.pop_back();
        TileInfo* candidate = last.targetTile.Get();
        if (candidate && std::find(waitingToMergeTileList.begin(), waitingToMergeTileList.end(), candidate) !=
                             waitingToMergeTileList.end()) {
            tile = candidate;
            boardPos = last.endPos;
            break;
        }
    }
    if (!tile) return false;
    FlyTo(tile, boardPos);
    SetUperFloorTileList(tile);
    tileList.push_back(tile);
    waitingToMergeTileList.erase(std::find(waitingToMergeTileList.begin(), waitingToMergeTileList.end(), tile));
    // Every box tile gets a flight, also one whose slot did not change.
    for (size_t i = 0; i < waitingToMergeTileList.size() && i < tilePosInTileBox.size(); ++i)
        FlyTo(waitingToMergeTileList[i], tilePosInTileBox[i]);
    platform::Log::Info("回退成功，还可以回退步数：" + std::to_string(curLevelTotalMove.size()));
    return true;
}
