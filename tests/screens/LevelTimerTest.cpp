// The level countdown on the game screen: the time per block of levels, the stars by the
// share of time left, the copy into the progress store, the time-out and time won back by
// merges.
#include "platform/core/LogCapture.h"
#include "platform/ui/Slider.h"
#include "screens/GameScreenFixture.h"

namespace {
class LevelTimer : public GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        AppConst::IsGuide = 1;  // no lesson gets in the way
    }
    // A countdown of `total` seconds with `remain` left, stepped by one frame that takes no
    // time, so the share is exactly remain / total.
    void StepAt(float total, float remain) {
        view->curLevelTotalTime = total;
        view->curLevelRemainTime = remain;
        view->isCanCalculateTime = true;
        Frame(0);
    }
    int ShownStarPicture() const {
        int shown = -1;
        for (size_t i = 0; i < view->starList.size(); ++i)
            if (view->starList[i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : 99;
        return shown;
    }
};
}  // namespace

TEST_F(LevelTimer, EachBlockOfSixtyLevelsHasItsTimeAndLevelsPastTheListKeepTheLast) {
    view->totalMinutesToCompleteGame = {3, 3.5f, 4};
    struct Case {
        int level;
        float minutes;
    };
    for (const Case& c : {Case{1, 3}, Case{60, 3}, Case{61, 3.5f}, Case{120, 3.5f}, Case{121, 4}, Case{180, 4},
                          Case{181, 4}, Case{100000, 4}}) {
        logic->playerLevel = c.level;
        view->CalculateLevelTime();
        EXPECT_FLOAT_EQ(view->curLevelTotalTime, c.minutes * 60) << "level " << c.level;
        EXPECT_EQ(view->curLevelRemainTime, view->curLevelTotalTime);
    }
}

TEST_F(LevelTimer, TheAuthoredSceneGivesLevelOneThreeMinutes) {
    platform::LogCapture log;
    NewLevel(1);
    EXPECT_FLOAT_EQ(view->curLevelTotalTime, 180);
    EXPECT_TRUE(view->isCanCalculateTime);
    EXPECT_TRUE(log.Has("新计时"));
    // The first step shows three stars although the screen started with none recorded.
    EXPECT_EQ(view->curShowStar, 3);
    EXPECT_EQ(ShownStarPicture(), 3);
    EXPECT_EQ(logic->gameStar, 3);
}

TEST_F(LevelTimer, UnusableTimeListsAreReportedAndTheLevelStillGetsTime) {
    for (const std::vector<float>& broken : {std::vector<float>{}, std::vector<float>{0}, std::vector<float>{-2}}) {
        platform::LogCapture log;
        view->totalMinutesToCompleteGame = broken;
        logic->playerLevel = 1;
        view->CalculateLevelTime();
        EXPECT_GT(view->curLevelTotalTime, 0);
        EXPECT_TRUE(log.HasPrefix("GameView: totalMinutesToCompleteGame")) << broken.size();
    }
}

TEST_F(LevelTimer, StarsFollowTheShareOfTimeLeftAtTheExactBounds) {
    struct Case {
        float remain;
        int stars;
    };
    // 20.0 of 100 is the float 0.2, a hair above the double 0.2: still one star.
    for (const Case& c : {Case{100, 3}, Case{80.0f, 3}, Case{79.9f, 2}, Case{50.0f, 2}, Case{49.9f, 1},
                          Case{20.0f, 1}, Case{19.9f, 0}, Case{80.0f, 3}}) {
        StepAt(100, c.remain);
        EXPECT_EQ(view->curShowStar, c.stars) << c.remain;
        EXPECT_EQ(ShownStarPicture(), c.stars) << c.remain;
        EXPECT_EQ(logic->gameStar, c.stars) << c.remain;
        EXPECT_FLOAT_EQ(view->slider->value(), c.remain / 100) << c.remain;
    }
}

TEST_F(LevelTimer, TheCountdownIsCopiedOnTheFirstCountingFrameAfterTwoSeconds) {
    logic->playerLevel = 1;
    view->CalculateLevelTime();
    view->timer = 0;
    AppConst::RemainLevelTime = AppConst::TotalLevelTime = -1;
    for (int n = 0; n < 4; ++n) Frame(0.5f);  // timer reaches exactly 2.0: not yet
    EXPECT_EQ(AppConst::RemainLevelTime, -1);
    Frame(0.5f);
    EXPECT_EQ(view->timer, 0);
    EXPECT_EQ(AppConst::TotalLevelTime, 180);
    // The copy is taken before this frame's step.
    EXPECT_EQ(AppConst::RemainLevelTime, 180 - 2.0f);
    EXPECT_EQ(view->curLevelRemainTime, 180 - 2.5f);

    // Stopped, the countdown copies nothing, but the stamp clock runs on...
    view->isCanCalculateTime = false;
    for (int n = 0; n < 10; ++n) Frame(0.5f);
    EXPECT_EQ(AppConst::RemainLevelTime, 178);
    EXPECT_EQ(view->curLevelRemainTime, 177.5f);
    // ... so the first counting frame copies at once.
    view->isCanCalculateTime = true;
    Frame(0.5f);
    EXPECT_EQ(AppConst::RemainLevelTime, 177.5f);
    EXPECT_EQ(view->curLevelRemainTime, 177);
}

TEST_F(LevelTimer, RunningOutOfTimeShowsTheResultWindowAsALoss) {
    platform::LogCapture log;
    StepAt(100, 60);
    EXPECT_EQ(logic->gameStar, 2);
    view->curLevelRemainTime = 0.25f;
    Frame(0.5f);
    EXPECT_TRUE(SettleShown());
    EXPECT_FALSE(view->isCanCalculateTime);
    EXPECT_EQ(logic->gameStar, 0);
    EXPECT_EQ(view->curShowStar, 0);
    EXPECT_TRUE(log.Has("游戏时间到，游戏结束！"));
    const float left = view->curLevelRemainTime;
    Frame(0.5f);
    EXPECT_EQ(view->curLevelRemainTime, left);
}

TEST_F(LevelTimer, MergesAddTenSecondsPerTileAndTheBarStaysFullAboveTheTotal) {
    TileInfo* a1 = Place(1, 5, 3, "A");
    TileInfo* a2 = Place(1, 5, 7, "A");
    TileInfo* a3 = Place(1, 5, 11, "A");
    Place(1, 9, 9, "B");  // keeps the board from emptying
    ShowBoard();
    StepAt(100, 90);
    for (TileInfo* t : {a1, a2, a3}) logic->TakeTile(t);
    Frame(0);
    Frame(TileInfo::kMoveSeconds + 0.05f);  // landing: the merge; the countdown steps after
    Frame(0);
    EXPECT_FLOAT_EQ(view->curLevelRemainTime, 90 + 30 - (TileInfo::kMoveSeconds + 0.05f));
    EXPECT_GT(view->curLevelRemainTime, view->curLevelTotalTime);  // not capped
    EXPECT_EQ(view->slider->value(), 1.0f);
    EXPECT_EQ(view->curShowStar, 3);
}

TEST_F(LevelTimer, AResumedCountdownContinuesFromTheStore) {
    platform::LogCapture log;
    logic->gameStar = 0;
    view->curShowStar = 2;
    AppConst::TotalLevelTime = 180;
    AppConst::RemainLevelTime = 123.5f;
    view->RecoverLevelTime();
    EXPECT_EQ(view->curLevelTotalTime, 180);
    EXPECT_EQ(view->curLevelRemainTime, 123.5f);
    EXPECT_TRUE(view->isCanCalculateTime);
    EXPECT_EQ(logic->gameStar, 2);
    EXPECT_TRUE(log.Has("恢复计时,剩余时间为：：123.5"));
}

TEST_F(LevelTimer, ADamagedStoredTimeStartsTheLevelsTimeAnew) {
    platform::LogCapture log;
    logic->playerLevel = 1;
    AppConst::TotalLevelTime = 0;
    AppConst::RemainLevelTime = 50;
    view->RecoverLevelTime();
    EXPECT_EQ(view->curLevelTotalTime, 180);
    EXPECT_EQ(view->curLevelRemainTime, 180);
    EXPECT_TRUE(log.HasPrefix("GameView: stored level time"));
}

TEST_F(LevelTimer, ARestartAfterAFullBoxLossPlaysForThreeStarsAgain) {
    NewLevel(1);
    logic->gameStar = 0;  // what a full box leaves behind
    logic->RestartGame();
    EXPECT_EQ(logic->gameStar, 3);
    Frame();
    EXPECT_EQ(logic->gameStar, 3);
}

TEST_F(LevelTimer, TheHeadsUpTextsShowCoinsLevelAndProps) {
    AppConst::TotalCurrencyCount = 275;
    logic->playerLevel = 42;
    Frame();
    EXPECT_EQ(TextOf(view->currencyCount), "275");
    EXPECT_EQ(TextOf(view->completeLevel), "LEVEL 42");
    AppConst::HintCount = 3;
    AppConst::BackstepCount = 0;
    AppConst::RefreshCount = 12;
    view->DisplayPropsCount();
    EXPECT_EQ(TextOf(view->hintCount), "3");
    EXPECT_EQ(TextOf(view->backstepCount), "0");
    EXPECT_EQ(TextOf(view->refreshCount), "12");
}
