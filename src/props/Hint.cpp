// Hint: board tiles go into the box so that the first box tile's face completes there, or,
// with an empty box, a whole triple. Covered tiles count too; they show their face as they go.
#include <algorithm>
#include <string>

#include "board/GameLogic.h"
#include "platform/core/Log.h"

namespace {
// Walking from the end prefers the higher floors and the tiles put back most recently.
void CollectFromEnd(const std::vector<TileInfo*>& tiles, const TileInfo& like, size_t count,
                    std::vector<TileInfo*>& out) {
    for (auto it = tiles.rbegin(); it != tiles.rend() && out.size() < count; ++it)
        if ((*it)->tileID != like.tileID && SameFace(**it, like)) out.push_back(*it);
}
}  // namespace

bool GameLogic::Hint() {
    // The first face of the box that is still short of a triple gets what it lacks. The box
    // list holds the tiles on their way there too, so a face whose third tile is flying is
    // complete already: it merges when that tile lands and is passed over, never given a
    // fourth.
    const std::vector<TileInfo*>& box = waitingToMergeTileList;
    for (TileInfo* target : box) {
        const auto have = std::count_if(box.begin(), box.end(), [&](const TileInfo* t) { return SameFace(*t, *target); });
        if (have < 3) return FindMatchTile(target, static_cast<int32_t>(3 - have));
    }
    // Every face in the box is complete (or the box is empty): a whole new triple, if the
    // box has room for it beside the triples about to merge.
    if (box.size() + 3 > tilePosInTileBox.size()) {
        platform::Log::Info("hint: the box has no room for a new triple; nothing taken");
        return false;
    }
    return FindMatchTile(nullptr, 3);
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
