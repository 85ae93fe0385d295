// The statistics page in the whole game scene, driven by clicks and taps: a level cleared by
// tapping its tiles and a hint spent through its button are counted, the page opened from
// the home page's button shows them, the counters survive a restart of the game, and none
// of it becomes a key of the campaign's stored settings.
#include <filesystem>
#include <map>

#include "persistence/AppConstKeys.h"
#include "platform/core/LogCapture.h"
#include "daily/DailyDate.h"
#include "daily/DailyRecord.h"
#include "platform/data/Files.h"
#include "platform/data/Settings.h"
#include "screens/ScreenFlowFixture.h"
#include "daily/DailyStreakSource.h"
#include "stats/PlayStats.h"
#include "stats/StatsView.h"

namespace {

class StatsPage : public ScreenFlowFixture {
protected:
    // Taps every tile in the order the deal can be cleared in, as a player would.
    void ClearBoardByTaps() {
        std::map<int32_t, TileInfo*> byId;
        for (TileInfo* t : logic->tileList) byId[t->tileID] = t;
        const std::vector<int32_t> order = logic->PlayOutOrder();
        for (size_t k = 0; k < order.size(); ++k) {
            Touch(byId[order[k]]);
            if (k % 3 == 2) Land();
        }
        Land();
    }
    void OpenStats() {
        Click(Named("statsBtn"));
        ASSERT_TRUE(WindowShown(StatsView::kWindow));
    }
    std::string Stat(const char* part) const { return TextIn(StatsView::kWindow, part); }
};

TEST_F(StatsPage, PlayIsCountedShownAndKeptInItsOwnFile) {
    AppConst::HintCount = 3;
    StartLevel();
    ASSERT_FALSE(logic->tileList.empty());
    ClearBoardByTaps();
    ASSERT_TRUE(WindowShown("SettleGameView"));
    const int stars = logic->gameStar;
    ASSERT_GE(stars, 1);
    Click(InWindow("SettleGameView", "continueButton"));  // level 2
    ASSERT_FALSE(logic->tileList.empty());
    Click(view->hintBtn);
    EXPECT_EQ(AppConst::HintCount, 2);
    Land();
    Click(view->pauseGameBtn);
    Click(InWindow("PauseGameView", "homeButton"));

    OpenStats();
    EXPECT_EQ(Stat("levelsWonValue"), "1");
    EXPECT_EQ(Stat(("winsWithStars" + std::to_string(stars)).c_str()), "1");
    EXPECT_EQ(Stat("blockRate1"), "100%");
    EXPECT_EQ(Stat("blockRate2"), "\xE2\x80\x94");
    EXPECT_EQ(Stat("barValue1"), std::to_string(stars));  // the level's best stars, as the level page holds them
    EXPECT_EQ(Stat("propsUsedValue"), "Hint 1  \xC2\xB7  Undo 0  \xC2\xB7  Shuffle 0");
    EXPECT_EQ(Stat("dailyStreakValue"), "\xE2\x80\x94");
    EXPECT_NE(Stat("timePlayedValue"), "0 s");
    Click(InWindow(StatsView::kWindow, "closeBtn"));
    EXPECT_FALSE(WindowShown(StatsView::kWindow));

    // The game closes and starts again: the page shows the same.
    engine->NotifyClosing();
    platform::Settings::Shared().Flush();
    engine.reset();
    StartScene();
    OpenStats();
    EXPECT_EQ(Stat("levelsWonValue"), "1");
    EXPECT_EQ(Stat("propsUsedValue"), "Hint 1  \xC2\xB7  Undo 0  \xC2\xB7  Shuffle 0");
    EXPECT_TRUE(platform::Files::Exists(data / PlayStats::kFileName));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data.Path()))
        if (entry.is_regular_file() && entry.path().filename() != PlayStats::kFileName) {
            EXPECT_EQ(platform::Files::ReadAll(entry.path()).find("Stats."), std::string::npos) << entry.path();
        }
}

TEST_F(StatsPage, TheDailyRecordFillsTheStreakRow) {
    // The record a run of daily wins left, its last win today, read as the game starts.
    engine.reset();
    const std::string today = daily::DailyDate::Today().ToString();
    platform::Files::WriteTruncate(data / daily::DailyRecordFile::kFileName,
                                   R"({"days":[{"date":")" + today + R"(","played":1,"won":true,"bestSeconds":90}],)"
                                   R"("currentStreak":3,"bestStreak":7,"lastWonDate":")" + today + R"(","lastPaidDate":")" + today +
                                   R"(","bestSeconds":90})");
    StartScene();
    OpenStats();
    EXPECT_EQ(Stat("dailyStreakValue"), "3 days (best 7)");
}

// A damaged statistics file met as the game starts: it is kept aside, the page counts from
// zero, and the player's campaign goes on from where it was, its file as it was.
TEST_F(StatsPage, ADamagedFileAtTheStartCostsOnlyTheCounters) {
    engine.reset();
    AppConst::Clear();
    const std::string damaged = "{\"ints\":{\"Stats.LevelsWon\":40,";
    const std::string campaign =
        R"({"floats":{},"ints":{"AppConst.IsFirstLoginGame":0,"AppConst.IsGuide":1,"AppConst.PlayerCompleteLevel":7},"strings":{}})";
    platform::Files::WriteTruncate(data / PlayStats::kFileName, damaged);
    platform::Files::WriteTruncate(data / "settings.json", campaign);
    platform::Settings::Shared().Open(data / "settings.json");
    AppConstKeys::ReadAll(platform::Settings::Shared());
    platform::LogCapture log;
    StartScene();
    EXPECT_TRUE(log.HasError("statistics " + (data / PlayStats::kFileName).string() +
                             " were damaged: counting starts again from zero"));
    OpenStats();
    EXPECT_EQ(Stat("levelsWonValue"), "0");
    Click(InWindow(StatsView::kWindow, "closeBtn"));
    EXPECT_EQ(AppConst::PlayerCompleteLevel, 7);
    StartLevel();
    EXPECT_EQ(logic->playerLevel, 7);
    EXPECT_FALSE(logic->tileList.empty());

    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data.Path()))
        if (entry.path().filename().string().starts_with(std::string(PlayStats::kFileName) + ".damaged-")) {
            ++aside;
            EXPECT_EQ(platform::Files::ReadAll(entry.path()), damaged);
        }
    EXPECT_EQ(aside, 1);
    EXPECT_EQ(platform::Files::ReadAll(data / "settings.json").find("Stats."), std::string::npos);
    platform::Settings::Shared().Open({});
}

TEST(StatsText, TimesAndRatesReadAsAPlayerSaysThem) {
    const std::vector<std::pair<int32_t, std::string>> times = {{0, "0 s"}, {59, "59 s"}, {60, "1 min"}, {3599, "59 min"},
                                                                {3600, "1 h 00 min"}, {36000 + 65, "10 h 01 min"}};
    for (const auto& [seconds, text] : times) EXPECT_EQ(StatsView::TimeText(seconds), text) << seconds;
    EXPECT_EQ(StatsView::RateText(0, 0), "\xE2\x80\x94");
    EXPECT_EQ(StatsView::RateText(2, 3), "67%");
    EXPECT_EQ(StatsView::RateText(5, 5), "100%");
}

}  // namespace
