#pragma once
// Where the tiles of a level being laid out stand, by floor and mesh cell. The creation
// rules ask, for every cell of every floor, how many tiles of the floor below lie around
// it, and a new tile covers the tiles around it one floor down: answered by a scan of the
// whole tile list each time, a tall level's layout grows with the square of its tiles.
// The index is kept only while a level is laid out (Begin to End); tiles that leave or
// come back to the board in play are not followed, so callers fall back to the list then.
#include <cstddef>
#include <cstdint>
#include <vector>

class TileInfo;

class LayoutCells {
public:
    void Begin(int32_t rows, int32_t columns);
    void End();
    bool active() const { return active_; }

    // A tile just placed on the board (in creation order).
    void Add(TileInfo* tile);
    // The number of tiles of `floor` on cell (i, j); 0 for a cell outside the mesh.
    int32_t Count(int32_t floor, int32_t i, int32_t j) const {
        if (floor < 0 || floor >= static_cast<int32_t>(counts_.size()) || i < 0 || i >= rows_ || j < 0 || j >= columns_)
            return 0;
        return counts_[static_cast<std::size_t>(floor)][static_cast<std::size_t>(i) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(j)];
    }
    // The tiles of `floor`, in creation order.
    const std::vector<TileInfo*>& OnFloor(int32_t floor) const;

private:
    bool active_ = false;
    int32_t rows_ = 0, columns_ = 0;
    std::vector<std::vector<uint16_t>> counts_;  // per floor, rows x columns
    std::vector<std::vector<TileInfo*>> floors_;
};
