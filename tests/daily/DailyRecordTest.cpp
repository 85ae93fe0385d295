// The daily record: the streak and once-a-day reward rules over a sequence of wins on
// chosen dates (midnight, a missed day, a clock set back), and the record's file, damaged.
#include "daily/DailyRecord.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/TempFolder.h"
#include "platform/core/LogCapture.h"
#include "platform/data/Files.h"

using daily::DailyDate;
using daily::DailyRecord;

namespace {
DailyDate D(const char* text) { return *DailyDate::Parse(text); }
}  // namespace

TEST(DailyDate, ReadsOnlyRealDaysAndCountsAcrossMonthsAndYears) {
    for (const char* bad : {"2026-02-29", "2026-13-01", "2026-00-10", "2026-1-01", "26-01-01", "2026-01-01x", "",
                            "2026/01/01", "1899-12-31", "2026-04-31"})
        EXPECT_FALSE(DailyDate::Parse(bad)) << bad;
    EXPECT_TRUE(DailyDate::Parse("2028-02-29"));
    EXPECT_EQ(D("1970-01-01").DayNumber(), 0);
    EXPECT_EQ(D("2027-01-01").DayNumber() - D("2026-12-31").DayNumber(), 1);
    EXPECT_EQ(D("2028-03-01").DayNumber() - D("2028-02-28").DayNumber(), 2);
    EXPECT_EQ(DailyDate::FromDayNumber(D("2026-12-24").DayNumber()).ToString(), "2026-12-24");
}

// Today is the date the player's own clock shows: the same instant is one date in one time
// zone and the next in another (POSIX zone strings, so no zone database is needed).
TEST(DailyDate, TodayIsTheLocalDate) {
    const char* was = std::getenv("TZ");
    const std::string saved = was ? was : "";
    for (const auto& [zone, hours] : std::vector<std::pair<const char*, int>>{{"UTC0", 0}, {"<+14>-14", 14}, {"<-11>11", -11}}) {
        ::setenv("TZ", zone, 1);
        ::tzset();
        for (int attempt = 0; attempt < 2; ++attempt) {  // a second look if a midnight passed between the two reads
            const std::time_t now = std::time(nullptr);
            const DailyDate today = DailyDate::Today();
            const DailyDate expected = DailyDate::FromDayNumber((static_cast<int64_t>(now) + hours * 3600) / 86400);
            if (today == expected || attempt == 1) {
                EXPECT_EQ(today.ToString(), expected.ToString()) << zone;
                break;
            }
        }
    }
    if (was) ::setenv("TZ", saved.c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
}

struct WinStep {
    const char* boardDate;  // the date the board was opened on
    bool firstOfDay;
    bool streakGained;
    bool paid;
    int32_t streak;         // as shown after the win
};

struct StreakCase {
    const char* name;
    std::vector<WinStep> wins;
    const char* laterDay;   // a day the home page is looked at afterwards
    int32_t streakThen;
    int32_t bestStreak;
};

class DailyStreak : public ::testing::TestWithParam<StreakCase> {};

TEST_P(DailyStreak, FollowsTheDays) {
    DailyRecord record;
    int step = 0;
    for (const WinStep& w : GetParam().wins) {
        daily::RecordStart(record, D(w.boardDate));
        EXPECT_EQ(record.StreakIfWon(D(w.boardDate)), w.streak) << "what a loss puts at stake, win " << step;
        const daily::DailyWin win = daily::RecordWin(record, D(w.boardDate), 100.0f + step);
        EXPECT_EQ(win.firstOfDay, w.firstOfDay) << "win " << step;
        EXPECT_EQ(win.streakGained, w.streakGained) << "win " << step;
        EXPECT_EQ(win.paid, w.paid) << "win " << step;
        EXPECT_EQ(win.streak, w.streak) << "win " << step;
        ++step;
    }
    EXPECT_EQ(record.CurrentStreak(D(GetParam().laterDay)), GetParam().streakThen);
    EXPECT_EQ(record.bestStreak, GetParam().bestStreak);
    EXPECT_TRUE(daily::DailyRecordFile::Problem(record).empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, DailyStreak, ::testing::Values(
    // Three days in a row, over a month's and a year's end.
    StreakCase{"ConsecutiveDaysAcrossTheYearsEnd",
               {{"2026-12-30", true, true, true, 1}, {"2026-12-31", true, true, true, 2}, {"2027-01-01", true, true, true, 3}},
               "2027-01-02", 3, 3},
    // The board opened before midnight counts for its day even when won after it; the
    // next day's board is a day of its own.
    StreakCase{"WonAfterMidnightCountsForTheBoardsDay",
               {{"2026-12-24", true, true, true, 1}, {"2026-12-25", true, true, true, 2}},
               "2026-12-25", 2, 2},
    // A second win on the same day pays nothing and adds nothing.
    StreakCase{"SecondWinOfTheDay",
               {{"2026-12-24", true, true, true, 1}, {"2026-12-24", false, false, false, 1}},
               "2026-12-24", 1, 1},
    // A day without a win ends the run: the home page shows 0, the next win starts at 1.
    StreakCase{"MissedDay",
               {{"2026-12-01", true, true, true, 1}, {"2026-12-02", true, true, true, 2}, {"2026-12-04", true, true, true, 1}},
               "2026-12-06", 0, 2},
    // The clock set back to a day not yet played: that day's board can be won, but it
    // neither grows the streak nor pays; setting it forward again keeps the streak.
    StreakCase{"ClockSetBack",
               {{"2026-12-10", true, true, true, 1}, {"2026-12-11", true, true, true, 2}, {"2026-12-08", true, false, false, 2},
                {"2026-12-11", false, false, false, 2}, {"2026-12-12", true, true, true, 3}},
               "2026-12-12", 3, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DailyRecordFile, RoundTripsAndADamagedFileIsKeptAsideAndStartsFromZero) {
    tilestack_test::TempFolder folder{"daily-record"};
    const auto file = folder.Path() / daily::DailyRecordFile::kFileName;
    DailyRecord record;
    daily::RecordStart(record, D("2026-12-24"));
    daily::RecordWin(record, D("2026-12-24"), 93.5f);
    ASSERT_TRUE(daily::DailyRecordFile::Store(file, record));
    const DailyRecord back = daily::DailyRecordFile::Load(file);
    ASSERT_NE(back.Find(D("2026-12-24")), nullptr);
    EXPECT_TRUE(back.Find(D("2026-12-24"))->won);
    EXPECT_EQ(back.bestStreak, 1);
    EXPECT_FLOAT_EQ(back.bestSeconds, 93.5f);

    // Cut short, a wrong type, a date that is no day, a streak above its best.
    for (const char* damaged : {R"({"days":[{"date":"2026-12-24","pla)", R"({"days":"many"})",
                                R"({"days":[{"date":"2026-02-30","played":1}]})", R"({"currentStreak":5,"bestStreak":2})"}) {
        platform::Files::WriteAtomic(file, damaged);
        platform::LogCapture log;
        bool mayWrite = false;
        const DailyRecord fresh = daily::DailyRecordFile::Load(file, &mayWrite);
        EXPECT_TRUE(fresh.days.empty()) << damaged;
        EXPECT_EQ(fresh.bestStreak, 0) << damaged;
        EXPECT_TRUE(mayWrite) << damaged;
        bool said = false;
        for (const auto& line : log.Lines())
            said = said || (line.error && line.text.starts_with("daily record " + file.string() + " is damaged ("));
        EXPECT_TRUE(said) << "an error naming the file: " << damaged;
        EXPECT_FALSE(std::filesystem::exists(file)) << "the damaged file was moved aside, not left to be written over";
        int aside = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            if (entry.path().filename().string().starts_with("daily.json.damaged")) {
                if (platform::Files::ReadAll(entry.path()) == damaged) ++aside;
            }
        EXPECT_EQ(aside, 1) << "kept aside as it was: " << damaged;
    }
}
