// Bringing a level back from its record: the snapshot on resume, the full layout on
// restart, one live tile from one saved copy.
#include <string>

#include "board/BoardFeedback.h"
#include "board/GameLogic.h"
#include "persistence/AppConst.h"
#include "persistence/LevelRecords.h"
#include "persistence/SnapshotCheck.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/data/TemplateStore.h"

namespace {

// Every group is searched, not just the level's own: a face name may be shared, and then
// the last group that has it wins.
void FindFaceByName(const TileSpriteConfig& config, const std::string& name, Picture& face) {
    // The break below leaves only the current group, so later groups are still searched. A name
    // without a usable picture does not replace a face found earlier, and with no match at all
    // `face` keeps what it had.
    for (const TileSpriteGroup& group : config.tileSpriteGroups) {
        for (const std::string& pictureName : group.tileSprite) {
            if (pictureName != name) continue;
            if (Picture picture = PictureByName(pictureName)) face = picture;
            platform::Log::Info("找到的图片名字" + pictureName);
            break;
        }
    }
}

}  // namespace

SnapshotCheck::Limits GameLogic::SavedBoardLimits() const { return {tileMeshRow, tileMeshColumn, tileBoxTotalPos}; }

// Makes a live tile under tileRoot from one saved copy. It returns null when there is no copy, no
// template or no TileInfo on the new object, and callers must skip such tiles.
TileInfo* GameLogic::RecoverTile(const TileInfoToSave* tileInfoToSave) {
    if (!tileInfoToSave) return nullptr;
    if (!tilePrefab) {
        platform::Log::Error("no tile template; saved tile " + std::to_string(tileInfoToSave->tileID) + " not restored");
        return nullptr;
    }
    platform::GameObject* go =
        platform::Engine::Current().templates().Instantiate(*tilePrefab, tileRoot, tileInfoToSave->curPos);
    TileInfo* t = go ? go->GetComponent<TileInfo>() : nullptr;
    if (!t) {
        // The object was already created, so it is destroyed here; otherwise a tile no list knows
        // of would stay in the scene.
        if (go) platform::GameObject::Destroy(go);
        platform::Log::Error("the tile template has no TileInfo; saved tile not restored");
        return nullptr;
    }
    t->tileID = tileInfoToSave->tileID;
    t->floor = tileInfoToSave->floor;
    t->tileMeshRow = tileInfoToSave->tileMeshRow;
    t->tileMeshColumn = tileInfoToSave->tileMeshColumn;
    t->curPos = tileInfoToSave->curPos;
    t->prePos = tileInfoToSave->prePos;
    t->isUperFloorPlacedTile = tileInfoToSave->isUperFloorPlacedTile;
    t->isAddToTileWithNoUperList = tileInfoToSave->isAddToTileWithNoUperList;
    // Appends to whatever list the instantiated template brought along, unlike
    // CopyTileInfoToSaveToGame, which replaces the list.
    t->uperFloorTileList.insert(t->uperFloorTileList.end(), tileInfoToSave->uperFloorTileList.begin(),
                                tileInfoToSave->uperFloorTileList.end());
    FindFaceByName(tileSpriteConfig, tileInfoToSave->tileSpriteName, t->tileSprite);
    return t;
}

// Builds the tile as plain data owned by the caller, with no template instantiated and no place
// under tileRoot. A field added to the saved tile has to be copied both here and in RecoverTile.
std::unique_ptr<TileInfo> GameLogic::CopyTileInfoToSaveToGame(const TileInfoToSave& tileInfoToSave) const {
    auto t = std::make_unique<TileInfo>();
    t->tileID = tileInfoToSave.tileID;
    t->floor = tileInfoToSave.floor;
    t->tileMeshRow = tileInfoToSave.tileMeshRow;
    t->tileMeshColumn = tileInfoToSave.tileMeshColumn;
    t->curPos = tileInfoToSave.curPos;
    t->prePos = tileInfoToSave.prePos;
    t->isUperFloorPlacedTile = tileInfoToSave.isUperFloorPlacedTile;
    t->isAddToTileWithNoUperList = tileInfoToSave.isAddToTileWithNoUperList;
    t->uperFloorTileList = tileInfoToSave.uperFloorTileList;
    FindFaceByName(tileSpriteConfig, tileInfoToSave.tileSpriteName, t->tileSprite);
    return t;
}

void GameLogic::RecoverGame() {
    if (!authoredDataProblem.empty()) return;  // nothing to play it with
    if (gameView) gameView->RecoverLevelTime();
    AppConst::IsNewGame = 0;
    // Tiles still in tileList mean the level never left memory, so they are only shown again;
    // rebuilding from the record would add every tile a second time.
    if (!tileList.empty()) {
        // Left for the home page in this run: the level is still all here, history included.
        for (TileInfo* t : tileList)
            if (t && t->IsAlive()) t->gameObject().SetActive(true);
        for (TileInfo* t : waitingToMergeTileList)
            if (t && t->IsAlive()) t->gameObject().SetActive(true);
        return;
    }
    // The records are in level order, so the last is the newest level started. After a
    // save was lost they may start past level 1: what counts is the newest level's number,
    // not how many records there are.
    if (completeLevelList.empty() || LevelRecords::NewestLevel(completeLevelList) < AppConst::PlayerCompleteLevel) {
        // With PlayerCompleteLevel at 7 and a newest record of 6, level 7 has no record to resume,
        // so a new game is made. Records 5 to 7 pass, though there are only three of them.
        platform::Log::Error("completeLevelList is less than AppConst.PlayerCompleteLevel!");
        CreateNewGame();
        return;
    }
    const LevelInfoToSave& record = completeLevelList.back();
    // The snapshot is checked before InitGameData and before any tile is made, so a bad one never
    // leaves a half-built board.
    if (const std::string problem = SnapshotCheck::Problem(record.remainTileList, record.boxedTileList, SavedBoardLimits());
        !problem.empty()) {
        platform::Log::Error("the snapshot of level " + std::to_string(record.levelId) + " cannot be played (" + problem +
                             "); the level restarts from its recorded layout");
        // Must be set before RestartGame, which finds the layout by playerLevel.
        playerLevel = record.levelId;
        RestartGame();
        return;
    }
    InitGameData();
    platform::Log::Info("完成的关卡数：：" + std::to_string(completeLevelList.size()));
    // Board tiles and boxed tiles go back to separate lists, in their saved order. A tile that
    // could not be made is left out, so neither list receives a null.
    for (const TileInfoToSave& saved : record.remainTileList)
        if (TileInfo* t = RecoverTile(&saved)) tileList.push_back(t);
    for (const TileInfoToSave& saved : record.boxedTileList)
        if (TileInfo* t = RecoverTile(&saved)) waitingToMergeTileList.push_back(t);
    // SaveCurLevelRemainTiles looks its record up by playerLevel, so this directs the next
    // snapshot to the record just resumed.
    playerLevel = record.levelId;
    InitTotalTileOrder();
    InitCanClickTileSprite();
    platform::Log::Info("恢复方块");
}

// Rebuilds playerLevel from its recorded full layout, and deals a new game when there is no record
// or its layout fails the check.
void GameLogic::RestartGame() {
    if (!authoredDataProblem.empty()) return;
    if (gameView) gameView->CalculateLevelTime();
    AppConst::IsNewGame = 0;
    InitGameData();
    for (const LevelInfoToSave& record : completeLevelList) {
        if (record.levelId != playerLevel) continue;
        // The box is passed as empty because a full layout has every tile on the board.
        if (const std::string problem = SnapshotCheck::Problem(record.totalTileList, {}, SavedBoardLimits());
            !problem.empty()) {
            platform::Log::Error("the recorded layout of level " + std::to_string(playerLevel) + " cannot be played (" +
                                 problem + "); a new level is dealt");
            // Leaves the loop for CreateNewGame below; a later record of the same level would not
            // be tried.
            break;
        }
        platform::Log::Info("find the levelInfo!");
        // Reads totalTileList only, so tiles already merged or boxed in the snapshot come back to
        // the board.
        for (const TileInfoToSave& saved : record.totalTileList)
            if (TileInfo* t = RecoverTile(&saved)) tileList.push_back(t);
        InitTotalTileOrder();
        InitCanClickTileSprite();
        return;
    }
    // Both failures arrive here. After the break the record exists and its problem is already
    // logged, so the message is kept for a level that really has no record.
    if (!LevelRecords::Find(completeLevelList, playerLevel)) platform::Log::Error("cant find the levelInfo!");
    CreateNewGame();
}
