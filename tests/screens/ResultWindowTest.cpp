// The result window's outcomes: what it shows, what it records as it opens and what home,
// continue and restart pay and start.
#include "screens/ScreenFlowFixture.h"

namespace {
// Levels 1 to `upTo` started in turn, so each has a record; the newest is in play.
void StartLevels(ScreenFlowFixture*, GameLogic* logic, int upTo) {
    for (int level = 1; level <= upTo; ++level) {
        AppConst::PlayerCompleteLevel = level;
        logic->CreateNewGame();
    }
}
}  // namespace

TEST_F(ScreenFlowFixture, AWinOfTheNewestLevelWithTwoStarsPaysTenOnContinueAndStartsTheNextLevel) {
    StartLevel();
    AppConst::TotalCurrencyCount = 7;
    ASSERT_EQ(logic->completeLevelList[0].starCount, -1);
    Win(2);
    EXPECT_TRUE(InWindow("SettleGameView", "victory")->activeSelf());
    EXPECT_EQ(TextIn("SettleGameView", "coinGain"), "+10");
    EXPECT_TRUE(InWindow("SettleGameView", "stars2")->activeSelf());
    EXPECT_FALSE(InWindow("SettleGameView", "stars3")->activeSelf());
    EXPECT_EQ(logic->completeLevelList[0].starCount, 2);
    EXPECT_EQ(AppConst::IsNewGame, 1);
    EXPECT_EQ(AppConst::TotalCurrencyCount, 7);  // nothing paid until the window is left

    Click(InWindow("SettleGameView", "continueButton"));
    EXPECT_FALSE(WindowShown("SettleGameView"));
    EXPECT_EQ(AppConst::TotalCurrencyCount, 17);
    EXPECT_EQ(AppConst::PlayerCompleteLevel, 2);
    EXPECT_EQ(logic->playerLevel, 2);
    EXPECT_EQ(logic->completeLevelList.size(), 2u);
    EXPECT_TRUE(logic->isCanCliCk);
    EXPECT_EQ(ShownRoots(), "gameView tileBox home");
}

// The window says what will be paid: a replay that does not beat its best says +0.
TEST_F(ScreenFlowFixture, AReplayPaysOnlyTheStarsAboveItsBestAndContinueReturnsToTheLevelPage) {
    struct Case {
        int best, won;
        const char* gain;
        int recorded, paid;
    };
    for (const Case c : {Case{1, 3, "+10", 3, 10}, Case{3, 2, "+0", 3, 0}}) {
        SCOPED_TRACE(testing::Message() << "best " << c.best << ", won " << c.won);
        StartLevels(this, logic, 3);
        logic->completeLevelList[1].starCount = c.best;
        AppConst::TotalCurrencyCount = 100;
        logic->BackToHome();
        Click(view->levelBtn);
        logic->playerLevel = 2;
        logic->RestartGame();
        logic->EnterGame();
        Win(c.won);
        EXPECT_EQ(TextIn("SettleGameView", "coinGain"), c.gain);
        EXPECT_EQ(logic->completeLevelList[1].starCount, c.recorded);
        Click(InWindow("SettleGameView", "continueButton"));
        EXPECT_EQ(AppConst::TotalCurrencyCount, 100 + c.paid);
        EXPECT_EQ(AppConst::PlayerCompleteLevel, 3);
        EXPECT_EQ(ShownRoots(), "restView level");
    }
}

TEST_F(ScreenFlowFixture, RestartAfterAWinReplaysTheLevelWithoutPayingButKeepsTheRecordedStars) {
    StartLevel();
    AppConst::TotalCurrencyCount = 0;
    const size_t tiles = logic->completeLevelList[0].totalTileList.size();
    Win(3);
    Click(InWindow("SettleGameView", "restartButton"));
    EXPECT_FALSE(WindowShown("SettleGameView"));
    EXPECT_EQ(AppConst::TotalCurrencyCount, 0);
    EXPECT_EQ(AppConst::PlayerCompleteLevel, 1);
    EXPECT_EQ(logic->completeLevelList[0].starCount, 3);
    EXPECT_EQ(logic->playerLevel, 1);
    EXPECT_EQ(logic->tileList.size(), tiles);
    EXPECT_TRUE(view->isCanCalculateTime);
}

TEST_F(ScreenFlowFixture, HomeAfterAWinPaysAndTheNextStartGeneratesTheNextLevel) {
    StartLevel();
    AppConst::TotalCurrencyCount = 0;
    Win(1);
    Click(InWindow("SettleGameView", "homeButton"));
    EXPECT_EQ(AppConst::TotalCurrencyCount, 5);
    EXPECT_EQ(AppConst::PlayerCompleteLevel, 2);
    EXPECT_EQ(ShownRoots(), "restView home");
    Click(view->startBtn);
    EXPECT_EQ(logic->playerLevel, 2);
}

TEST_F(ScreenFlowFixture, AResurrectThatCannotBePaidKeepsTheWindowOpenAndSaysWhy) {
    StartLevel();
    AppConst::TotalCurrencyCount = 20;
    logic->gameStar = 0;
    BaseWindow::Instance()->ShowWindow("SettleGameView");
    Frame();
    EXPECT_EQ(TextIn("SettleGameView", "resurrectionLabel"), "NEED 50 COINS");
    Click(InWindow("SettleGameView", "resurrectionButton"));
    EXPECT_TRUE(WindowShown("SettleGameView"));
    EXPECT_FALSE(logic->isCanCliCk);
    EXPECT_EQ(AppConst::TotalCurrencyCount, 20);

    AppConst::TotalCurrencyCount = 60;
    BaseWindow::Instance()->HideWindow("SettleGameView");
    BaseWindow::Instance()->ShowWindow("SettleGameView");
    EXPECT_EQ(TextIn("SettleGameView", "resurrectionLabel"), "REVIVE  50");
    Click(InWindow("SettleGameView", "resurrectionButton"));
    EXPECT_FALSE(WindowShown("SettleGameView"));
    EXPECT_EQ(AppConst::TotalCurrencyCount, 10);
    EXPECT_TRUE(logic->isCanCliCk);
    EXPECT_TRUE(view->isCanCalculateTime);
}
