// A game played, closed and started again goes on where it was.
#include <gtest/gtest.h>

#include <optional>

#include "GameSession.h"
#include "SaveFolderFixture.h"

namespace {

// Holds plain copies rather than tile pointers, so a snapshot taken in the first run can still be
// compared after that run's session has been destroyed.
struct Seen {
    std::vector<int32_t> board, box;
    std::vector<std::string> boxFaces;
    std::vector<platform::Vector3> boardPlaces;
};

Seen Look(const GameLogic& logic) {
    Seen s;
    for (const TileInfo* t : logic.tileList) {
        s.board.push_back(t->tileID);
        s.boardPlaces.push_back(t->transform().position());
    }
    for (const TileInfo* t : logic.waitingToMergeTileList) {
        s.box.push_back(t->tileID);
        s.boxFaces.push_back(PictureName(t->tileSprite));
    }
    return s;
}

class ResumeAfterRestartTest : public tilestack_test::SaveFolderFixture {
protected:
    void TearDown() override {
        // AppConst is static state shared by all tests in the process, so it is cleared here
        // before the base class puts the previous data folder back.
        AppConst::Clear();
        SaveFolderFixture::TearDown();
    }
};

TEST_F(ResumeAfterRestartTest, TilesBoxCoinsPropsAndTimeLeftComeBack) {
    Seen before;
    {
        tilestack_test::GameSession run(Folder());
        run.logic->CreateNewGame();
        run.logic->isCanSaveData = true;  // the start button
        // Two different faces cannot match each other, so both tiles stay in the box and there is
        // box content to compare after the restart.
        run.TakeDifferentFaces(2);
        AppConst::TotalCurrencyCount = 35;
        AppConst::RefreshCount = 2;
        AppConst::RemainLevelTime = 123.5f;
        AppConst::TotalLevelTime = 300.0f;
        before = Look(*run.logic);
        ASSERT_EQ(before.box.size(), 2u);
    }  // closed: the close listener saves

    // Both runs share one process. Without this, the values checked below could be left over from
    // the first run instead of read from disk.
    AppConst::Clear();
    tilestack_test::GameSession again(Folder());
    EXPECT_EQ(AppConst::TotalCurrencyCount, 35);
    EXPECT_EQ(AppConst::RefreshCount, 2);
    EXPECT_EQ(AppConst::RemainLevelTime, 123.5f);
    EXPECT_EQ(AppConst::TotalLevelTime, 300.0f);
    EXPECT_EQ(AppConst::IsNewGame, 0);
    ASSERT_EQ(again.logic->completeLevelList.size(), 1u);
    // Starting the session only loads the level records, one here. The board and box are rebuilt
    // from that record by this call, so Look has to come after it.
    again.logic->RecoverGame();
    const Seen after = Look(*again.logic);
    EXPECT_EQ(after.board, before.board);
    EXPECT_EQ(after.boardPlaces, before.boardPlaces);
    EXPECT_EQ(after.box, before.box);
    EXPECT_EQ(after.boxFaces, before.boxFaces);
}

}  // namespace
