/*
 * Walks the board and the box and returns a description of the first broken rule, or an empty
 * string. The first pass tests each tile by itself and the uniqueness of ids across both lists.
 * The second follows the cover ids, and relies on the first having proved that an id names one
 * tile.
 */
#include "persistence/SnapshotCheck.h"

#include <cmath>
#include <unordered_map>

namespace {

bool Finite(const platform::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

std::string Tile(const TileInfoToSave& t) { return "tile " + std::to_string(t.tileID); }

}  // namespace

std::string SnapshotCheck::Problem(const std::vector<TileInfoToSave>& board, const std::vector<TileInfoToSave>& box,
                                   const Limits& limits) {
    // Widened to a signed type because comparing size_t with a negative int32_t would turn the
    // limit into a huge number.
    if (static_cast<int64_t>(box.size()) > limits.boxSlots)
        return std::to_string(box.size()) + " tiles in a box of " + std::to_string(limits.boxSlots) + " slots";
    std::unordered_map<int32_t, const TileInfoToSave*> onBoard;
    std::unordered_map<int32_t, bool> seen;
    for (const std::vector<TileInfoToSave>* list : {&board, &box}) {
        for (const TileInfoToSave& t : *list) {
            if (!seen.emplace(t.tileID, true).second) return "tile id " + std::to_string(t.tileID) + " appears twice";
            if (t.floor < 1) return Tile(t) + " on floor " + std::to_string(t.floor);
            // Cells count from 0, so 8 rows allow 0 to 7, and a limit left at 0 refuses every
            // tile.
            if (t.tileMeshRow < 0 || t.tileMeshRow >= limits.meshRows || t.tileMeshColumn < 0 ||
                t.tileMeshColumn >= limits.meshColumns)
                return Tile(t) + " at cell (" + std::to_string(t.tileMeshRow) + ", " + std::to_string(t.tileMeshColumn) +
                       ") outside the " + std::to_string(limits.meshRows) + " x " + std::to_string(limits.meshColumns) +
                       " mesh";
            if (!Finite(t.curPos) || !Finite(t.prePos)) return Tile(t) + " at a position that is not a number";
        }
    }
    // Only board tiles can cover others, so a box tile's id in a cover list is reported as not on
    // the board. The pointers stay valid because the board is not changed here.
    for (const TileInfoToSave& t : board) onBoard.emplace(t.tileID, &t);
    for (const std::vector<TileInfoToSave>* list : {&board, &box}) {
        for (const TileInfoToSave& t : *list) {
            for (int32_t cover : t.uperFloorTileList) {
                auto it = onBoard.find(cover);
                if (it == onBoard.end())
                    return Tile(t) + " is covered by tile " + std::to_string(cover) + ", which is not on the board";
                // A tile on floor 2 may name covers on floor 3 only; floor 2 or 4 is reported.
                if (it->second->floor != t.floor + 1)
                    return Tile(t) + " on floor " + std::to_string(t.floor) + " is covered by tile " +
                           std::to_string(cover) + " on floor " + std::to_string(it->second->floor);
            }
        }
    }
    return {};
}
