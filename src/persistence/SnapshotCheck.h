#pragma once
// Whether saved tiles describe a board the rules could have dealt. A snapshot or layout
// from a damaged or hand-edited save can name covers that do not exist, hold more tiles in
// the box than it has slots, repeat ids or place tiles off the mesh; played as it is, such
// a board cannot be won and may not even be drawn. The check is what a dealt level always
// keeps: ids unique, every cover a tile of the floor directly above, cells in the mesh,
// the box within its slots.
#include <cstdint>
#include <string>
#include <vector>

#include "persistence/TileInfoToSave.h"

class SnapshotCheck {
public:
    struct Limits {
        int32_t meshRows = 0;
        int32_t meshColumns = 0;
        int32_t boxSlots = 7;
    };
    // Empty when the board and box could be played; else what is wrong, for the log.
    static std::string Problem(const std::vector<TileInfoToSave>& board, const std::vector<TileInfoToSave>& box,
                               const Limits& limits);
};
