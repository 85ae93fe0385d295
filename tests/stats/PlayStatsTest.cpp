// The statistics file: what the counters hold survives a restart, stored numbers are
// bounded at use, and a damaged file is set aside with its bytes while the counters start
// from zero and the campaign's own files stay as they were.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/TempFolder.h"
#include "platform/core/LogCapture.h"
#include "platform/data/Files.h"
#include "stats/PlayStats.h"

namespace {

using platform::Files::ReadAll;
using platform::Files::WriteTruncate;

// The first instance lives in its own scope and is gone before the second opens the file, so the
// values checked below come from the disk.
TEST(PlayStats, CountersComeBackAfterARestart) {
    tilestack_test::TempFolder dir("stats");
    {
        PlayStats s;
        s.Open(dir / PlayStats::kFileName);
        s.RecordResult(1, 3);
        s.RecordResult(2, 0);     // a loss
        s.RecordResult(2, 2);
        s.RecordResult(61, 1);    // the second block
        s.RecordResult(400, 3);   // far past the campaign: its own block
        s.RecordPropUsed(PropsType::hint);
        s.RecordPropUsed(PropsType::refresh, 2);
        s.RecordCombo(4);
        s.RecordCombo(2);         // not a best
        // A frame adds less than a second, so the fractions must add up between calls. 2.5 s lies
        // far from a whole second, so rounding in 150 additions cannot change the result.
        for (int frame = 0; frame < 150; ++frame) s.AddPlayTime(1.0 / 60);  // 2.5 s: 2 whole
        ASSERT_TRUE(s.Flush());
    }
    PlayStats s;
    s.Open(dir / PlayStats::kFileName);
    EXPECT_FALSE(s.KeptAside());
    EXPECT_EQ(s.LevelsWon(), 4);
    // Block 0 has wins on levels 1 and 2; the lost try at level 2 makes three finished.
    EXPECT_EQ(s.WonInBlock(0), 2);
    EXPECT_EQ(s.FinishedInBlock(0), 3);
    EXPECT_EQ(s.WonInBlock(1), 1);
    EXPECT_EQ(s.FinishedInBlock(1), 1);
    // Blocks count up to the highest one reached, empty ones included. With sixty levels to a
    // block, level 400 falls in index (400 - 1) / 60 = 6, which makes seven.
    EXPECT_EQ(s.Blocks(), 7);
    EXPECT_EQ(s.WonInBlock(6), 1);
    EXPECT_EQ(s.WinsWithStars(1), 1);
    EXPECT_EQ(s.WinsWithStars(2), 1);
    EXPECT_EQ(s.WinsWithStars(3), 2);
    EXPECT_EQ(s.PropsUsed(PropsType::hint), 1);
    EXPECT_EQ(s.PropsUsed(PropsType::backstep), 0);
    EXPECT_EQ(s.PropsUsed(PropsType::refresh), 2);
    EXPECT_EQ(s.BestCombo(), 4);
    EXPECT_EQ(s.SecondsPlayed(), 2);
}

TEST(PlayStats, AHandEditedCountReadsBoundedAndSaturates) {
    tilestack_test::TempFolder dir("stats");
    // One count lies below its range, and the other is the largest 32-bit signed value.
    WriteTruncate(dir / PlayStats::kFileName,
                  R"({"floats":{},"ints":{"Stats.LevelsWon":-5,"Stats.SecondsPlayed":2147483647},"strings":{}})");
    PlayStats s;
    s.Open(dir / PlayStats::kFileName);
    EXPECT_EQ(s.LevelsWon(), 0);
    s.RecordResult(1, 3);
    // Counting goes on from the bounded 0: adding to the stored -5 would give -4.
    EXPECT_EQ(s.LevelsWon(), 1);
    s.AddPlayTime(30);
    // Thirty more seconds must stay at the limit and not wrap to a negative number.
    EXPECT_EQ(s.SecondsPlayed(), 2147483647);
}

TEST(PlayStats, ADamagedFileIsKeptAsideAndCountingStartsFromZero) {
    tilestack_test::TempFolder dir("stats");
    // Neither object is closed, so the text does not parse. The readable 12 must not be used.
    const std::string damaged = "{\"ints\":{\"Stats.LevelsWon\":12";  // cut short
    const std::string settings = R"({"floats":{},"ints":{"AppConst.PlayerCompleteLevel":7},"strings":{}})";
    WriteTruncate(dir / PlayStats::kFileName, damaged);
    WriteTruncate(dir / "settings.json", settings);
    // Capturing starts before Open, which logs the damage.
    platform::LogCapture log;
    PlayStats s;
    s.Open(dir / PlayStats::kFileName);
    EXPECT_TRUE(s.KeptAside());
    EXPECT_TRUE(log.HasPrefix("settings file " + (dir / PlayStats::kFileName).string() + " is damaged"));
    EXPECT_EQ(s.LevelsWon(), 0);
    s.RecordResult(5, 2);
    ASSERT_TRUE(s.Flush());

    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        const std::string name = entry.path().filename().string();
        // Matches by prefix, as the rest of the name is not known here.
        if (!name.starts_with(std::string(PlayStats::kFileName) + ".damaged-")) continue;
        ++aside;
        EXPECT_EQ(ReadAll(entry.path()), damaged);
    }
    EXPECT_EQ(aside, 1);
    EXPECT_EQ(ReadAll(dir / "settings.json"), settings);
    PlayStats again;
    again.Open(dir / PlayStats::kFileName);
    // A fresh instance reads the file written after the damage and finds just the one new win.
    EXPECT_EQ(again.LevelsWon(), 1);
}

}  // namespace
