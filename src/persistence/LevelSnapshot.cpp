// The game controller's level records: the full layout of a level once its faces are
// dealt, and the snapshot of the board and the box the periodic save writes.
#include <string>

#include "board/GameLogic.h"
#include "persistence/LevelRecords.h"
#include "platform/core/Log.h"

TileInfoToSave GameLogic::CopyTileInfoToSaveFromGame(const TileInfo& tileInfo) const {
    TileInfoToSave copy;
    copy.tileID = tileInfo.tileID;
    // The face is kept by name: pictures are made at run time and have no lasting identity.
    copy.tileSpriteName = PictureName(tileInfo.tileSprite);
    copy.floor = tileInfo.floor;
    copy.tileMeshRow = tileInfo.tileMeshRow;
    copy.tileMeshColumn = tileInfo.tileMeshColumn;
    copy.curPos = tileInfo.curPos;
    copy.prePos = tileInfo.prePos;
    copy.isUperFloorPlacedTile = tileInfo.isUperFloorPlacedTile;
    copy.isAddToTileWithNoUperList = tileInfo.isAddToTileWithNoUperList;
    copy.uperFloorTileList.insert(copy.uperFloorTileList.end(), tileInfo.uperFloorTileList.begin(),
                                  tileInfo.uperFloorTileList.end());
    return copy;
}

void GameLogic::SaveCurLevelTotalTiles() {
    LevelInfoToSave record;
    for (const TileInfo* tile : tileList)
        if (tile) record.totalTileList.push_back(CopyTileInfoToSaveFromGame(*tile));
    record.levelId = playerLevel;
    record.starCount = -1;
    if (LevelInfoToSave* existing = LevelRecords::Find(completeLevelList, playerLevel)) {
        // A level generated again keeps its stars and its snapshot; only the layout is new.
        existing->totalTileList = std::move(record.totalTileList);
        platform::Log::Error("已经存在这个关卡!");
        return;
    }
    LevelRecords::Insert(completeLevelList, std::move(record));
    platform::Log::Info("新开一局关卡，保存所有方块");
}

void GameLogic::SaveCurLevelRemainTiles() {
    // Before a level is dealt in the run there is no level in play to snapshot.
    if (completeLevelList.empty() || playerLevel < 1) return;
    LevelInfoToSave* record = LevelRecords::Find(completeLevelList, playerLevel);
    if (!record) {
        platform::Log::Error("no level record of level " + std::to_string(playerLevel) + " among " +
                             std::to_string(completeLevelList.size()) + " records; the board's snapshot is not taken");
        return;
    }
    record->remainTileList.clear();
    record->boxedTileList.clear();
    for (const TileInfo* tile : tileList)
        if (tile) record->remainTileList.push_back(CopyTileInfoToSaveFromGame(*tile));
    for (const TileInfo* tile : waitingToMergeTileList)
        if (tile) record->boxedTileList.push_back(CopyTileInfoToSaveFromGame(*tile));
}
