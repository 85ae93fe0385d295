// After a save was lost the records start at a later level. The result window, the level
// grid and the resume find each level's record by its number, not by its place.
#include "persistence/LevelRecords.h"
#include "platform/core/Scene.h"
#include "screens/LevelCtrl.h"
#include "screens/ScreenFlowFixture.h"

namespace {

// Records of levels 5, 6 and 7 only, the newest in play.
void StartLevelsFiveToSeven(GameLogic* logic) {
    for (int level = 5; level <= 7; ++level) {
        AppConst::PlayerCompleteLevel = level;
        logic->CreateNewGame();
    }
}

TEST_F(ScreenFlowFixture, AWinIsRecordedOnItsOwnLevelWhenTheRecordsStartLater) {
    StartLevelsFiveToSeven(logic);
    logic->EnterGame();
    Win(2);
    EXPECT_EQ(LevelRecords::Find(logic->completeLevelList, 7)->starCount, 2);
    EXPECT_EQ(LevelRecords::Find(logic->completeLevelList, 5)->starCount, -1);
    Click(InWindow("SettleGameView", "continueButton"));
    EXPECT_EQ(AppConst::PlayerCompleteLevel, 8);
}

TEST_F(ScreenFlowFixture, TheLevelGridShowsEachLevelInItsOwnCell) {
    StartLevelsFiveToSeven(logic);
    logic->BackToHome();
    Click(view->levelBtn);
    LevelCtrl* grid = platform::SceneManager::Current().FindObjectOfType<LevelCtrl>();
    ASSERT_NE(grid, nullptr);
    const struct {
        int cell, levelId;
    } cases[] = {{0, 0}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        const LevelInfoToSave* shown = grid->GetItemDataByIndex(c.cell);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->levelId, c.levelId);
    }
}

}  // namespace
