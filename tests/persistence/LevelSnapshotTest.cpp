// Level records through the real game controller: the layout recorded when a level is
// dealt, the snapshot of board and box, resume and restart with their fallbacks.
#include <gtest/gtest.h>

#include <optional>

#include "GameSession.h"
#include "SaveFolderFixture.h"
#include "platform/core/LogCapture.h"
#include "platform/data/TemplateStore.h"

namespace {

using tilestack_test::GameSession;

// Runs level records through a real GameLogic and compares live tiles with saved ones, mostly by
// their ids. A typical test deals a level, takes tiles or changes the progress, and calls
// SaveCurLevelRemainTiles, which puts the board and the box into the level's record.
// ForgetTheBoard then drops the live lists but not the records, so RecoverGame has to rebuild from
// them; RestartGame goes back to the full layout instead. Each test has its own session, while the
// AppConst values are shared and are cleared at the end.
class LevelSnapshotTest : public tilestack_test::SaveFolderFixture {
protected:
    void SetUp() override {
        // The session opens its settings in Folder(), so the base sets up first.
        SaveFolderFixture::SetUp();
        session.emplace(Folder());
        logic = session->logic;
    }
    void TearDown() override {
        // Ending the session runs the close listeners and flushes the settings, so it comes before
        // AppConst is cleared and before the folder's fixture is torn down.
        session.reset();
        AppConst::Clear();
        SaveFolderFixture::TearDown();
    }
    // What the program forgets when it ends: every live tile and list, not the records.
    void ForgetTheBoard() { logic->InitGameData(); }
    static std::vector<int32_t> Ids(const std::vector<TileInfo*>& tiles) {
        std::vector<int32_t> ids;
        for (const TileInfo* t : tiles) ids.push_back(t->tileID);
        return ids;
    }
    static std::vector<int32_t> Ids(const std::vector<TileInfoToSave>& tiles) {
        std::vector<int32_t> ids;
        for (const TileInfoToSave& t : tiles) ids.push_back(t.tileID);
        return ids;
    }

    // Optional so that SetUp can build it after the base and TearDown can end it before the base.
    std::optional<GameSession> session;
    // Borrowed from the session and not to be used after its reset.
    GameLogic* logic = nullptr;
};

TEST_F(LevelSnapshotTest, ANewLevelAppendsItsWholeLayoutOnce) {
    platform::LogCapture log;
    logic->CreateNewGame();
    ASSERT_EQ(logic->completeLevelList.size(), 1u);
    const LevelInfoToSave& record = logic->completeLevelList[0];
    EXPECT_EQ(record.levelId, 1);
    EXPECT_EQ(record.starCount, -1);
    EXPECT_TRUE(record.remainTileList.empty());
    EXPECT_TRUE(record.boxedTileList.empty());
    ASSERT_EQ(record.totalTileList.size(), logic->tileList.size());
    for (size_t i = 0; i < logic->tileList.size(); ++i) {
        const TileInfo& live = *logic->tileList[i];
        const TileInfoToSave& saved = record.totalTileList[i];
        EXPECT_EQ(saved.tileID, live.tileID);
        EXPECT_EQ(saved.tileSpriteName, PictureName(live.tileSprite));
        EXPECT_FALSE(saved.tileSpriteName.empty());
        EXPECT_EQ(saved.curPos, live.curPos);
        EXPECT_EQ(saved.uperFloorTileList, live.uperFloorTileList);
        EXPECT_EQ(saved.isUperFloorPlacedTile, live.isUperFloorPlacedTile);
    }
    EXPECT_TRUE(log.Has("新开一局关卡，保存所有方块"));
}

TEST_F(LevelSnapshotTest, GeneratingALevelAgainReplacesOnlyItsLayout) {
    logic->CreateNewGame();
    // A star count and a box snapshot are put in first, so that a second deal which replaced the
    // whole record would show.
    logic->completeLevelList[0].starCount = 2;
    session->TakeDifferentFaces(1);
    logic->SaveCurLevelRemainTiles();
    const auto snapshot = Ids(logic->completeLevelList[0].boxedTileList);

    platform::LogCapture log;
    logic->CreateNewGame();
    ASSERT_EQ(logic->completeLevelList.size(), 1u);
    const LevelInfoToSave& record = logic->completeLevelList[0];
    EXPECT_EQ(record.starCount, 2);
    EXPECT_EQ(Ids(record.boxedTileList), snapshot);
    EXPECT_EQ(Ids(record.totalTileList), Ids(logic->tileList));
    EXPECT_TRUE(log.HasError("已经存在这个关卡!"));
}

TEST_F(LevelSnapshotTest, BoxTilesComeBackInTheirSlotsWithTheirFacesShown) {
    logic->CreateNewGame();
    const auto taken = session->TakeDifferentFaces(3);
    ASSERT_EQ(taken.size(), 3u);
    std::vector<std::string> boxFaces;
    std::vector<platform::Vector3> boxPlaces;
    // Faces and places are copied out because the live tiles are gone after ForgetTheBoard. With
    // three different faces nothing merges, so all three are still in the box.
    for (TileInfo* t : logic->waitingToMergeTileList) {
        boxFaces.push_back(PictureName(t->tileSprite));
        boxPlaces.push_back(t->curPos);
    }
    const auto boardIds = Ids(logic->tileList);
    logic->SaveCurLevelRemainTiles();
    EXPECT_EQ(Ids(logic->completeLevelList[0].boxedTileList), Ids(logic->waitingToMergeTileList));

    ForgetTheBoard();
    platform::LogCapture log;
    logic->RecoverGame();
    EXPECT_EQ(Ids(logic->tileList), boardIds);
    ASSERT_EQ(logic->waitingToMergeTileList.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        const TileInfo* t = logic->waitingToMergeTileList[k];
        EXPECT_EQ(PictureName(t->tileSprite), boxFaces[k]);
        EXPECT_EQ(t->curPos, boxPlaces[k]);
        EXPECT_EQ(t->transform().position(), boxPlaces[k]);
        ASSERT_NE(t->tileSpriteObject, nullptr);
        EXPECT_TRUE(t->tileSpriteObject->activeSelf());
    }
    // The moves made earlier do not come back with the record, so a resumed level starts without a
    // history.
    EXPECT_TRUE(logic->curLevelTotalMove.empty());
    EXPECT_EQ(AppConst::IsNewGame, 0);
    EXPECT_TRUE(log.Has("完成的关卡数：：1"));
    EXPECT_TRUE(log.Has("恢复方块"));
}

TEST_F(LevelSnapshotTest, ResumeTakesTheNewestRecordEvenAfterAnOlderLevelWasReplayed) {
    logic->CreateNewGame();
    // CreateNewGame deals the level this value names, so the list now gets level 2 behind level 1.
    AppConst::PlayerCompleteLevel = 2;
    logic->CreateNewGame();
    const auto newest = Ids(logic->tileList);
    logic->SaveCurLevelRemainTiles();

    // Level 1 is saved last but stays first in the list; RecoverGame must go by the newest record,
    // level 2, not by the latest save.
    logic->playerLevel = 1;  // chosen in the level list
    logic->RestartGame();
    logic->SaveCurLevelRemainTiles();
    ForgetTheBoard();
    logic->RecoverGame();
    EXPECT_EQ(logic->playerLevel, 2);
    EXPECT_EQ(Ids(logic->tileList), newest);
}

TEST_F(LevelSnapshotTest, LeavingForHomeAndStartingAgainKeepsTheSameTilesAndHistory) {
    logic->CreateNewGame();
    session->TakeDifferentFaces(2);
    // Pointers, not ids: with the board still in memory RecoverGame has to show the same objects
    // again, and the two moves are kept.
    const std::vector<TileInfo*> board = logic->tileList;
    for (TileInfo* t : logic->tileList) t->gameObject().SetActive(false);
    logic->RecoverGame();
    EXPECT_EQ(logic->tileList, board);
    EXPECT_EQ(logic->curLevelTotalMove.size(), 2u);
    for (TileInfo* t : logic->tileList) EXPECT_TRUE(t->gameObject().activeSelf());
}

TEST_F(LevelSnapshotTest, MissingRecordsFallBackToANewLevelWithTheirLogLines) {
    logic->CreateNewGame();
    // The list holds one record while the progress says level 3, so there is nothing to resume and
    // level 3 is dealt and appended.
    AppConst::PlayerCompleteLevel = 3;
    ForgetTheBoard();
    {
        platform::LogCapture log;
        logic->RecoverGame();
        EXPECT_TRUE(log.HasError("completeLevelList is less than AppConst.PlayerCompleteLevel!"));
        EXPECT_EQ(logic->playerLevel, 3);
        EXPECT_EQ(logic->completeLevelList.back().levelId, 3);
    }
    {
        platform::LogCapture log;
        // Level 7 has no record; the restart then deals the level of the progress store, 3, rather
        // than 7.
        logic->playerLevel = 7;
        logic->RestartGame();
        EXPECT_TRUE(log.HasError("cant find the levelInfo!"));
        EXPECT_EQ(logic->playerLevel, 3);
        EXPECT_FALSE(logic->tileList.empty());
    }
}

TEST_F(LevelSnapshotTest, RestartBringsBackTheWholeLayoutWithAnEmptyBox) {
    logic->CreateNewGame();
    // Read before any tile is taken, so the ids cover the whole layout.
    const auto all = Ids(logic->tileList);
    session->TakeDifferentFaces(2);
    platform::LogCapture log;
    logic->RestartGame();
    EXPECT_TRUE(log.Has("find the levelInfo!"));
    EXPECT_EQ(Ids(logic->tileList), all);
    EXPECT_TRUE(logic->waitingToMergeTileList.empty());
    EXPECT_TRUE(logic->curLevelTotalMove.empty());
    for (size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(logic->tileList[i]->uperFloorTileList, logic->completeLevelList[0].totalTileList[i].uperFloorTileList);
}

TEST_F(LevelSnapshotTest, AFaceIsFoundByNameInEveryGroupAndTheLastWins) {
    TileSpriteGroup first, second;
    first.tileSprite = {"apple", "peach"};
    second.tileSprite = {"frog", "peach"};
    // The name peach stands in both groups and the search goes on after a match, which gives the
    // log line twice and lets the later group decide.
    logic->tileSpriteConfig.tileSpriteGroups = {first, second};
    TileInfoToSave saved = MakeTile(4, "peach");

    platform::LogCapture log;
    TileInfo* t = logic->RecoverTile(&saved);
    ASSERT_NE(t, nullptr);
    size_t found = 0;
    for (const auto& line : log.Lines()) found += line.text == "找到的图片名字peach";
    EXPECT_EQ(found, 2u);
    EXPECT_EQ(t->tileSprite, PictureByName("peach"));
    EXPECT_EQ(t->tileID, 4);
    EXPECT_EQ(t->curPos, saved.curPos);
    EXPECT_EQ(t->uperFloorTileList, saved.uperFloorTileList);
    EXPECT_TRUE(t->tempUperFloorTileList.empty());

    // A name no group has leaves the face the template gives, silently.
    const Picture templateFace =
        session->engine().templates().Instantiate(*logic->tilePrefab)->GetComponent<TileInfo>()->tileSprite;
    saved.tileSpriteName = "NoSuchFace";
    // The peach lines are cleared so that the empty log below speaks for the next call alone.
    log.Clear();
    TileInfo* unnamed = logic->RecoverTile(&saved);
    ASSERT_NE(unnamed, nullptr);
    EXPECT_EQ(unnamed->tileSprite, templateFace);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(logic->RecoverTile(nullptr), nullptr);

    std::unique_ptr<TileInfo> detached = logic->CopyTileInfoToSaveToGame(MakeTile(5, "frog"));
    EXPECT_EQ(detached->tileID, 5);
    EXPECT_EQ(detached->tileSprite, PictureByName("frog"));
    EXPECT_EQ(detached->uperFloorTileList, (std::vector<int32_t>{6, 7}));
}

TEST_F(LevelSnapshotTest, TheSnapshotNeverGoesOutsideTheListOrIntoAnotherLevel) {
    // The records are out of level order: taking playerLevel - 1 as the index would give 0 for
    // level 1 and overwrite level 2. The right record is at index 1.
    logic->completeLevelList = {MakeLevel(2, 3), MakeLevel(1, 3)};
    const auto levelTwo = Ids(logic->completeLevelList[0].remainTileList);
    logic->CreateNewGame();  // level 1 again: its layout replaced, at index 1
    logic->playerLevel = 1;
    logic->SaveCurLevelRemainTiles();
    EXPECT_EQ(Ids(logic->completeLevelList[1].remainTileList), Ids(logic->tileList));
    EXPECT_EQ(Ids(logic->completeLevelList[0].remainTileList), levelTwo);

    platform::LogCapture log;
    logic->playerLevel = 9;
    logic->SaveCurLevelRemainTiles();
    EXPECT_EQ(Ids(logic->completeLevelList[0].remainTileList), levelTwo);
    EXPECT_TRUE(log.HasPrefix("no level record of level 9"));
    // Level 0 would become index -1 by that same reckoning; level 2 must be left as it was here
    // too.
    logic->playerLevel = 0;
    logic->SaveCurLevelRemainTiles();
    EXPECT_EQ(Ids(logic->completeLevelList[0].remainTileList), levelTwo);
}

}  // namespace
