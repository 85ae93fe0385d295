// A resumed snapshot is played only when it is a board the rules could have dealt; one
// that names missing covers, overfills the box, repeats ids or leaves the mesh is logged
// and the level restarts from its recorded layout.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "GameSession.h"
#include "SaveFolderFixture.h"
#include "platform/core/LogCapture.h"

namespace {

using tilestack_test::GameSession;

// Each test begins as a restarted game would: one saved record with two tiles in the box, and no
// game in memory.
class SnapshotCheckTest : public tilestack_test::SaveFolderFixture {
protected:
    void SetUp() override {
        SaveFolderFixture::SetUp();
        session.emplace(Folder());
        logic = session->logic;
        logic->CreateNewGame();
        // The two taken tiles must reach the record's box, because several damage cases and the
        // final check read boxedTileList.
        session->TakeDifferentFaces(2);
        logic->SaveCurLevelRemainTiles();
        logic->InitGameData();  // as after a restart: nothing in memory, the record kept
    }
    void TearDown() override {
        // AppConst holds static values that would leak into the next test of the same process. The
        // session is dropped before the folder it was opened on.
        session.reset();
        AppConst::Clear();
        SaveFolderFixture::TearDown();
    }
    // Returns a reference, so damage lands in the very record that RecoverGame and RestartGame
    // read. The list must not be empty.
    LevelInfoToSave& Record() { return logic->completeLevelList.back(); }

    std::optional<GameSession> session;
    GameLogic* logic = nullptr;
};

TEST_F(SnapshotCheckTest, AnUnplayableSnapshotRestartsTheLevelFromItsLayout) {
    using Mend = std::function<void(LevelInfoToSave&)>;
    // Each entry breaks one rule in a good record; said is a fragment of the log line that must
    // name that rule.
    const struct {
        const char* what;
        Mend damage;
        const char* said;
    } cases[] = {
        {"a cover that does not exist", [](LevelInfoToSave& r) { r.remainTileList[0].uperFloorTileList.push_back(9999); },
         "is covered by tile 9999, which is not on the board"},
        {"a cover on its own floor",
         [](LevelInfoToSave& r) {
             // Names a neighbour on the same floor as a cover. If no tile shared that floor the
             // record would stay good and the log check would fail.
             for (TileInfoToSave& t : r.remainTileList)
                 if (t.tileID != r.remainTileList[0].tileID && t.floor == r.remainTileList[0].floor) {
                     r.remainTileList[0].uperFloorTileList.push_back(t.tileID);
                     break;
                 }
         },
         "is covered by tile"},
        {"a repeated id", [](LevelInfoToSave& r) { r.remainTileList[1].tileID = r.remainTileList[0].tileID; }, "appears twice"},
        {"eight in the box",
         [](LevelInfoToSave& r) {
             // Grows the box from two tiles to eight with ids 5000 to 5005, so the copies do not
             // break the repeated-id rule as well.
             for (int i = 0; r.boxedTileList.size() < 8; ++i) {
                 r.boxedTileList.push_back(r.boxedTileList[0]);
                 r.boxedTileList.back().tileID = 5000 + i;
             }
         },
         "tiles in a box of 7 slots"},
        {"a cell off the mesh", [](LevelInfoToSave& r) { r.remainTileList[0].tileMeshRow = 500; }, "outside the"},
        {"a negative cell", [](LevelInfoToSave& r) { r.boxedTileList[0].tileMeshColumn = -1; }, "outside the"},
        {"no floor", [](LevelInfoToSave& r) { r.remainTileList[0].floor = 0; }, "on floor 0"},
        {"a position that is no number", [](LevelInfoToSave& r) { r.remainTileList[0].curPos.x = std::nanf(""); },
         "not a number"},
    };
    // A full copy, since every case damages the live record and must start again from an intact
    // one.
    const LevelInfoToSave good = Record();
    ASSERT_EQ(good.boxedTileList.size(), 2u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the game the previous case dealt before the record is put back and damaged.
        logic->InitGameData();
        Record() = good;
        c.damage(Record());
        platform::LogCapture log;
        logic->RecoverGame();
        EXPECT_TRUE(log.HasPrefix("the snapshot of level 1 cannot be played (")) << c.what;
        bool named = false;
        for (const auto& line : log.Lines()) named = named || line.text.find(c.said) != std::string::npos;
        EXPECT_TRUE(named) << c.said;
        // A restart deals the whole layout; a resumed snapshot would hold only the tiles that
        // remained.
        EXPECT_EQ(logic->tileList.size(), good.totalTileList.size());
        EXPECT_TRUE(logic->waitingToMergeTileList.empty());
        // The restart must not add a second record for the same level.
        EXPECT_EQ(logic->completeLevelList.size(), 1u);
    }

    // The undamaged record must still resume, which shows that the refusals above come from the
    // damage alone.
    logic->InitGameData();
    Record() = good;
    platform::LogCapture log;
    logic->RecoverGame();
    EXPECT_FALSE(log.HasPrefix("the snapshot of level"));
    EXPECT_EQ(logic->tileList.size(), good.remainTileList.size());
    EXPECT_EQ(logic->waitingToMergeTileList.size(), 2u);
}

TEST_F(SnapshotCheckTest, AnUnplayableLayoutIsDealtAnewOnRestart) {
    // Here the full layout itself is damaged, so restarting from it is no way out and a new deal
    // is needed.
    Record().totalTileList[3].uperFloorTileList = {-7};
    platform::LogCapture log;
    logic->playerLevel = 1;
    logic->RestartGame();
    EXPECT_TRUE(log.HasPrefix("the recorded layout of level 1 cannot be played ("));
    // The record was found and refused for its content, which must not be reported as a missing
    // one.
    EXPECT_FALSE(log.HasPrefix("cant find the levelInfo!"));
    EXPECT_FALSE(logic->tileList.empty());
    EXPECT_EQ(logic->completeLevelList.size(), 1u);
}

}  // namespace
