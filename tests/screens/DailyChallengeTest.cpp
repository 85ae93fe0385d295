// The daily challenge in the real game scene, driven by clicks and taps: the home page's
// DAILY button opens the day's board, its win shows the streak and pays coins once a day,
// and the campaign's level in play comes back untouched.
#include <gtest/gtest.h>

#include <algorithm>

#include "autoplay/ScreenReader.h"
#include "autoplay/Sight.h"
#include "daily/DailyRules.h"
#include "daily/DealtBoard.h"
#include "daily/TraySolver.h"
#include "platform/core/LogCapture.h"
#include "platform/data/Json.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "screens/DailyView.h"
#include "screens/ScreenFlowFixture.h"
#include "stats/StatsView.h"

namespace {
const daily::DailyDate kDay = *daily::DailyDate::Parse("2026-12-24");

std::string RecordsJson(std::vector<LevelInfoToSave>& records) {
    std::string out;
    for (LevelInfoToSave& r : records) out += platform::ToJson(r) + "\n";
    return out;
}
}  // namespace

class DailyChallenge : public ScreenFlowFixture {
protected:
    DailyView* daily = nullptr;

    void SetUp() override {
        ScreenFlowFixture::SetUp();
        AppConst::IsFirstLoginGame = 0;
        daily = platform::SceneManager::Current().FindObjectOfType<DailyView>();
        ASSERT_NE(daily, nullptr);
        daily->today = [this] { return day; };
    }
    daily::DailyDate day = kDay;

    void OpenDaily() {
        ASSERT_TRUE(view->home->activeInHierarchy());
        Click(daily->dailyBtn);
        ASSERT_TRUE(daily->InPlay());
    }
    // Clears the board as a player who found the solver's order would: a finger's tap on
    // each tile where it shows, each flight landed before the next tap.
    void ClearBoard() {
        const std::vector<TileInfo*> tiles = logic->tileList;
        const auto proof = daily::SolveBoard(daily::SolverBoard(tiles), logic->tileBoxTotalPos, 2000000);
        ASSERT_EQ(proof.result, daily::SolveResult::Solved);
        for (int index : proof.order) {
            TileInfo* t = tiles[static_cast<size_t>(index)];
            ASSERT_TRUE(t->IsAlive());
            const size_t before = logic->tileList.size();
            TouchAt(ScreenReader::TapPoint(*t));
            ASSERT_EQ(logic->tileList.size(), before - 1) << "the tap took its tile";
            Land();
        }
        Frame();
    }
};

TEST_F(DailyChallenge, TheButtonOpensTheDaysBoardAndAWinPaysOnceADay) {
    platform::LogCapture quiet;
    const int32_t coins = AppConst::TotalCurrencyCount;
    OpenDaily();
    EXPECT_EQ(ShownRoots(), "tileBox home") << "the daily's own bar, not the campaign's";
    ASSERT_NE(daily->dailyHud, nullptr);
    EXPECT_TRUE(daily->dailyHud->activeInHierarchy());
    EXPECT_GE(logic->tileList.size(), 36u);
    EXPECT_TRUE(logic->completeLevelList.empty()) << "the daily makes no campaign record";

    // The countdown is shown in full from the start, runs from the start, and a merge adds
    // nothing to it.
    ASSERT_NE(daily->dailyTime, nullptr);
    EXPECT_EQ(daily->dailyTime->text, "4:00");
    EXPECT_NEAR(daily->dailySlider->value(), 1.0f, 0.01f);
    const float openedAt = engine->gameTime;
    Play(1.0f);
    EXPECT_NEAR(daily->SecondsLeft(), daily::DailyRules::kCountdownSeconds - 1.0f, 0.05f);
    EXPECT_EQ(daily->dailyTime->text, "3:59");
    ClearBoard();
    ASSERT_TRUE(WindowShown("DailyResultView"));
    EXPECT_FALSE(WindowShown("SettleGameView"));
    EXPECT_NEAR(daily->SecondsLeft(), daily::DailyRules::kCountdownSeconds - (engine->gameTime - openedAt), 1.0f)
        << "no time added per merged tile";
    EXPECT_EQ(TextIn("DailyResultView", "streakCount"), "1 DAY STREAK");
    EXPECT_EQ(TextIn("DailyResultView", "coinLine"), "+30");
    EXPECT_TRUE(InWindow("DailyResultView", "coinRow")->activeInHierarchy());
    EXPECT_FALSE(InWindow("DailyResultView", "paidLine")->activeInHierarchy());
    EXPECT_EQ(AppConst::TotalCurrencyCount, coins + daily::DailyRules::kWinCoins);
    EXPECT_TRUE(InWindow("DailyResultView", "streakFlame")->activeInHierarchy());

    Click(InWindow("DailyResultView", "homeButton"));
    EXPECT_EQ(ShownRoots(), "restView home");
    EXPECT_TRUE(logic->tileList.empty());
    EXPECT_EQ(Named("dailyStreak")->GetComponent<platform::Text>()->text, "1");
    EXPECT_TRUE(Named("dailyStreakBadge")->activeInHierarchy());
    // The statistics page reads its streak row from this record.
    Click(Named("statsBtn"));
    ASSERT_TRUE(WindowShown(StatsView::kWindow));
    EXPECT_EQ(TextIn(StatsView::kWindow, "dailyStreakValue"), "1 day (best 1)");
    Click(InWindow(StatsView::kWindow, "closeBtn"));

    // The same day again: won again, nothing paid.
    OpenDaily();
    ClearBoard();
    ASSERT_TRUE(WindowShown("DailyResultView"));
    EXPECT_FALSE(InWindow("DailyResultView", "coinRow")->activeInHierarchy());
    EXPECT_TRUE(InWindow("DailyResultView", "paidLine")->activeInHierarchy());
    EXPECT_EQ(AppConst::TotalCurrencyCount, coins + daily::DailyRules::kWinCoins);

    // The record is in its own file, read again by a new run.
    const daily::DailyRecord record = daily::DailyRecordFile::Load(data.Path() / daily::DailyRecordFile::kFileName);
    ASSERT_NE(record.Find(kDay), nullptr);
    EXPECT_EQ(record.Find(kDay)->played, 2);
    EXPECT_TRUE(record.Find(kDay)->won);
    EXPECT_EQ(record.bestStreak, 1);
}

TEST_F(DailyChallenge, ALossOffersARetryAndTheCampaignLevelComesBackUntouched) {
    platform::LogCapture quiet;
    StartLevel();
    ASSERT_EQ(logic->playerLevel, 1);
    Click(view->pauseGameBtn);
    Click(InWindow("PauseGameView", "homeButton"));
    ASSERT_EQ(ShownRoots(), "restView home");
    const std::string campaign = RecordsJson(logic->completeLevelList);
    const float remain = AppConst::RemainLevelTime, total = AppConst::TotalLevelTime;

    OpenDaily();
    // Time runs out: the daily's own result, with a retry; the streak has not moved.
    Play(daily::DailyRules::kCountdownSeconds + 0.5f);
    ASSERT_TRUE(WindowShown("DailyResultView"));
    EXPECT_EQ(TextIn("DailyResultView", "resultReason"), "Time's up: " + std::to_string(logic->tileList.size()) + " tiles to go");
    EXPECT_EQ(TextIn("DailyResultView", "streakCount"), "Win to start a streak");
    ASSERT_TRUE(InWindow("DailyResultView", "retryButton")->activeInHierarchy());
    Click(InWindow("DailyResultView", "retryButton"));
    EXPECT_TRUE(daily->InPlay());
    EXPECT_FALSE(WindowShown("DailyResultView"));
    Click(daily->dailyQuitBtn);
    EXPECT_EQ(ShownRoots(), "restView home");
    EXPECT_EQ(daily->Record().CurrentStreak(kDay), 0);
    // On the desktop, Escape on the daily board leaves it the same way (it has no pause),
    // and the hint key does nothing there: the daily has no props.
    OpenDaily();
    const size_t tiles = logic->tileList.size();
    Key("H");
    Play(1.0f);
    EXPECT_EQ(logic->tileList.size(), tiles);
    EXPECT_FALSE(WindowShown("PropOfferView"));
    Key("Escape");
    EXPECT_FALSE(daily->InPlay());
    EXPECT_EQ(ShownRoots(), "restView home");
    EXPECT_FALSE(WindowShown("PauseGameView"));

    // Periodic saves ran meanwhile; none wrote the daily board into the campaign's level.
    EXPECT_EQ(RecordsJson(logic->completeLevelList), campaign);
    EXPECT_EQ(AppConst::RemainLevelTime, remain);
    EXPECT_EQ(AppConst::TotalLevelTime, total);
    Click(view->startBtn);
    EXPECT_EQ(logic->playerLevel, 1);
    EXPECT_EQ(logic->tileList.size(), logic->completeLevelList.back().remainTileList.size());
    EXPECT_NEAR(view->curLevelRemainTime, remain, 0.05f) << "continues from the time stamped at the pause";
}

TEST_F(DailyChallenge, AWinAfterMidnightCountsForTheDayTheBoardWasOpenedOn) {
    platform::LogCapture quiet;
    OpenDaily();
    std::string first;
    for (const TileInfo* t : logic->tileList) first += PictureName(t->tileSprite);
    day = daily::DailyDate::FromDayNumber(kDay.DayNumber() + 1);  // the clock passes midnight
    ClearBoard();
    ASSERT_TRUE(WindowShown("DailyResultView"));
    EXPECT_EQ(TextIn("DailyResultView", "resultReason"), kDay.ToString());
    ASSERT_NE(daily->Record().Find(kDay), nullptr);
    EXPECT_TRUE(daily->Record().Find(kDay)->won);
    Click(InWindow("DailyResultView", "homeButton"));
    EXPECT_EQ(Named("dailyStreak")->GetComponent<platform::Text>()->text, "1") << "yesterday's win still counts today";

    // The button now opens the new day's own board, and its win both grows the streak and pays.
    const int32_t coins = AppConst::TotalCurrencyCount;
    OpenDaily();
    std::string second;
    for (const TileInfo* t : logic->tileList) second += PictureName(t->tileSprite);
    EXPECT_NE(first, second);
    // Lost first: the streak is at stake, and a win on the retry the same day still counts.
    Play(daily::DailyRules::kCountdownSeconds + 0.5f);
    ASSERT_TRUE(WindowShown("DailyResultView"));
    EXPECT_EQ(TextIn("DailyResultView", "streakCount"), "Win for a 2 day streak");
    Click(InWindow("DailyResultView", "retryButton"));
    ClearBoard();
    EXPECT_EQ(TextIn("DailyResultView", "streakCount"), "2 DAY STREAK");
    EXPECT_EQ(AppConst::TotalCurrencyCount, coins + daily::DailyRules::kWinCoins);
}

// Filling the tray loses the daily board the way the rules lose a level, but the result is
// the daily's own: no campaign result, nothing paid, no streak; the retry deals the same
// board again, and a win on that retry still counts for the day.
TEST_F(DailyChallenge, AFullTrayLosesWithARetryOfTheSameBoardAndTheRetryCanStillWinTheDay) {
    platform::LogCapture quiet;
    const int32_t coins = AppConst::TotalCurrencyCount;
    OpenDaily();
    std::string board;
    for (const TileInfo* t : logic->tileList) board += PictureName(t->tileSprite);
    // Never a third of a face: nothing merges and the tray fills.
    for (int taps = 0; taps < logic->tileBoxTotalPos && !WindowShown("DailyResultView"); ++taps) {
        std::vector<TileInfo*> tiles;
        const Sight sight = ScreenReader::ReadLevel(tiles, {});
        int pick = -1;
        for (size_t i = 0; i < sight.board.size() && pick < 0; ++i)
            if (std::count(sight.box.begin(), sight.box.end(), sight.board[i].face) < 2) pick = static_cast<int>(i);
        ASSERT_GE(pick, 0) << "a face in sight without two in the tray";
        TouchAt(ScreenReader::TapPoint(*tiles[static_cast<size_t>(pick)]));
        Land();
    }
    Frame();
    ASSERT_TRUE(WindowShown("DailyResultView"));
    EXPECT_FALSE(WindowShown("SettleGameView"));
    EXPECT_EQ(TextIn("DailyResultView", "resultReason"),
              "Tray full: " + std::to_string(logic->tileList.size() + logic->waitingToMergeTileList.size()) + " tiles to go");
    EXPECT_EQ(logic->waitingToMergeTileList.size(), static_cast<size_t>(logic->tileBoxTotalPos));
    EXPECT_EQ(TextIn("DailyResultView", "streakCount"), "Win to start a streak");
    EXPECT_FALSE(InWindow("DailyResultView", "streakFlame")->activeInHierarchy());
    EXPECT_FALSE(InWindow("DailyResultView", "coinRow")->activeInHierarchy());
    EXPECT_EQ(AppConst::TotalCurrencyCount, coins);
    EXPECT_EQ(daily->Record().CurrentStreak(kDay), 0);
    ASSERT_NE(daily->Record().Find(kDay), nullptr);
    EXPECT_FALSE(daily->Record().Find(kDay)->won);

    Click(InWindow("DailyResultView", "retryButton"));
    ASSERT_TRUE(daily->InPlay());
    std::string again;
    for (const TileInfo* t : logic->tileList) again += PictureName(t->tileSprite);
    EXPECT_EQ(again, board) << "the retry is the day's board again";
    EXPECT_TRUE(logic->waitingToMergeTileList.empty()) << "with an empty tray";
    EXPECT_EQ(daily->dailyTime->text, "4:00") << "and the countdown from the start";
    ClearBoard();
    ASSERT_TRUE(WindowShown("DailyResultView"));
    EXPECT_EQ(TextIn("DailyResultView", "streakCount"), "1 DAY STREAK");
    EXPECT_EQ(AppConst::TotalCurrencyCount, coins + daily::DailyRules::kWinCoins);
    EXPECT_EQ(daily->Record().Find(kDay)->played, 2);
}
