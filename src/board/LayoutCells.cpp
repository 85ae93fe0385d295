#include "board/LayoutCells.h"

#include "board/TileInfo.h"

namespace {
// Floors of a laid-out level stay far below this (a generated level stops at floor 32, a
// balancing tile adds one); a tile above it turns the index off rather than allocate.
constexpr int32_t kFloorsIndexed = 256;
const std::vector<TileInfo*> kNoTiles;
}  // namespace

void LayoutCells::Begin(int32_t rows, int32_t columns) {
    active_ = rows > 0 && columns > 0;
    rows_ = rows;
    columns_ = columns;
    // The vectors keep their memory from the last level: no allocation per level or tile.
    for (auto& floor : counts_) floor.assign(static_cast<size_t>(rows_) * columns_, 0);
    for (auto& floor : floors_) floor.clear();
}

void LayoutCells::End() { active_ = false; }

void LayoutCells::Add(TileInfo* tile) {
    if (!active_) return;
    const int32_t f = tile->floor;
    if (f < 0 || f >= kFloorsIndexed || tile->tileMeshRow < 0 || tile->tileMeshRow >= rows_ ||
        tile->tileMeshColumn < 0 || tile->tileMeshColumn >= columns_) {
        End();
        return;
    }
    while (static_cast<int32_t>(counts_.size()) <= f) {
        counts_.emplace_back(static_cast<size_t>(rows_) * columns_, 0);
        floors_.emplace_back();
    }
    ++counts_[f][static_cast<size_t>(tile->tileMeshRow) * columns_ + tile->tileMeshColumn];
    floors_[f].push_back(tile);
}

const std::vector<TileInfo*>& LayoutCells::OnFloor(int32_t floor) const {
    if (floor < 0 || floor >= static_cast<int32_t>(floors_.size())) return kNoTiles;
    return floors_[floor];
}
