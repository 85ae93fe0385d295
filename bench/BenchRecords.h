#pragma once
// The level records of a long-played game, made up but shaped like real ones: 300 levels,
// about 150 tiles per layout, half of them still on the board and three in the box. The
// save and the memory figures both use them, so they measure the same file.
#include <string>
#include <vector>

#include "persistence/LevelInfoToSave.h"

namespace bench {

constexpr int kLevels = 300;
constexpr int kTilesPerLayout = 150;

inline TileInfoToSave MakeTile(int level, int t) {
    TileInfoToSave tile;
    tile.tileID = t;
    tile.tileSpriteName = "fruit_" + std::to_string((t + level) % 17);
    tile.floor = 1 + t % 5;
    tile.tileMeshRow = t % 21;
    tile.tileMeshColumn = (t * 7) % 19;
    tile.curPos = {static_cast<float>(t) * 0.37f - 3.1f, static_cast<float>(t) * -0.21f + 1.7f, 0.0f};
    tile.prePos = {tile.curPos.x * 0.5f, tile.curPos.y + 0.25f, 0.0f};
    tile.isUperFloorPlacedTile = t % 3 != 0;
    tile.isAddToTileWithNoUperList = t % 4 == 0;
    tile.uperFloorTileList = {t + 1, t + 2};
    return tile;
}

inline std::vector<LevelInfoToSave> MakeRecords(int levels = kLevels) {
    std::vector<LevelInfoToSave> records;
    for (int l = 0; l < levels; ++l) {
        LevelInfoToSave level;
        level.levelId = l + 1;
        level.starCount = l % 4 - 1;
        for (int t = 0; t < kTilesPerLayout; ++t) level.totalTileList.push_back(MakeTile(l, t));
        for (int t = 0; t < kTilesPerLayout; t += 2) level.remainTileList.push_back(level.totalTileList[t]);
        for (int t = 1; t < 6; t += 2) level.boxedTileList.push_back(level.totalTileList[t]);
        records.push_back(std::move(level));
    }
    return records;
}

}  // namespace bench
