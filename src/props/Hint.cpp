// Hint: board tiles go into the box so that the first box tile's face completes there, or,
// with an empty box, a whole triple. Covered tiles count too; they show their face as they go.
#include <string>

#include "board/GameLogic.h"
#include "platform/Log.h"

namespace {
// Walking from the end prefers the higher floors and the tiles put back most recently.
void CollectFromEnd(const std::vector<TileInfo*>& tiles, const TileInfo& like, size_t count,
                    std::vector<TileInfo*>& out) {
    for (auto it = tiles.rbegin(); it != tiles.rend() && out.size() < count; ++it)
        if ((*it)->tileID != like.tileID && SameFace(**it, like)) out.push_back(*it);
}
}  // namespace

bool GameLogic::Hint() {
    TileInfo* target = nullptr;
    int32_t wanted = 3;
    if (waitingToMergeTileList.size() >= 2) {
        target = waitingToMergeTileList[0];
        wanted = SameFace(*waitingToMergeTileList[0], *waitingToMergeTileList[1]) ? 1 : 2;
    } else if (waitingToMergeTileList.size() == 1) {
        target = waitingToMergeTileList[0];
        wanted = 2;
    }
    return FindMatchTile(target, wanted);
}

bool GameLogic::FindMatchTile(TileInfo* targetTile, int32_t targetCount) {
    if (targetCount < 1) return false;
    const size_t count = static_cast<size_t>(targetCount);
    std::vector<TileInfo*> chosen;
    if (targetTile) {
        CollectFromEnd(tileList, *targetTile, count, chosen);
    } else {
        tileWithNoUperList.clear();
        for (TileInfo* t : tileList)
            if (!t->isUperFloorPlacedTile) tileWithNoUperList.push_back(t);
        // The face whose first uncovered tile comes earliest among faces with enough
        // uncovered tiles.
        for (size_t i = 0; i < tileWithNoUperList.size() && chosen.size() < count; ++i) {
            chosen.assign(1, tileWithNoUperList[i]);
            for (size_t k = i + 1; k < tileWithNoUperList.size() && chosen.size() < count; ++k)
                if (SameFace(*tileWithNoUperList[k], *tileWithNoUperList[i])) chosen.push_back(tileWithNoUperList[k]);
        }
        if (chosen.size() < count && !tileWithNoUperList.empty()) {
            chosen.assign(1, tileWithNoUperList[0]);
            CollectFromEnd(tileList, *tileWithNoUperList[0], count, chosen);
        }
    }
    // Fewer than asked happens only while the face is already completing in the box (its
    // last tile still flying) or when the board is empty: taking a part would only put a
    // fourth tile of a finished face into the box, so the hint takes nothing.
    if (chosen.size() < count) {
        platform::Log::Info("hint: the board has " + std::to_string(chosen.size()) + " of the " +
                            std::to_string(count) + " tiles asked for; nothing taken");
        return false;
    }
    for (TileInfo* tile : chosen) {
        tile->ShowFace();
        tile->isNeedCheckMerge = true;
        UpdateTileListPlaceInfo(tile);
        UpdateWaitingToMergeTile(tile);
    }
    return true;
}
