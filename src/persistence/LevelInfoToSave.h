#pragma once
// One level that has been started: its full layout as generated, the snapshot of the
// board and the box, and the best stars (-1 until the level is first won).
#include <cstdint>
#include <vector>

#include "persistence/TileInfoToSave.h"

class LevelInfoToSave {
public:
    int32_t levelId = 0;
    int32_t starCount = 0;
    std::vector<TileInfoToSave> totalTileList;
    std::vector<TileInfoToSave> remainTileList;
    std::vector<TileInfoToSave> boxedTileList;

    template <class V>
    void Reflect(V& v) {
        v("levelId", levelId);
        v("starCount", starCount);
        v("totalTileList", totalTileList);
        v("remainTileList", remainTileList);
        v("boxedTileList", boxedTileList);
    }
};
