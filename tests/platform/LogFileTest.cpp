// The log file stays bounded however much is said: it moves aside past its limit (one old
// file kept) and a line said again and again is written once with its count.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/data/Files.h"
#include "platform/core/LogFile.h"
#include "platform/TempFolder.h"

namespace {

using platform::LogFile;

TEST(LogFileTest, RepeatedLinesAreWrittenOnceWithTheirCount) {
    tilestack_test::TempFolder dir{"logfile"};
    LogFile log;
    ASSERT_TRUE(log.Open(dir / "t.log"));
    log.Write("[info] a\n");
    // The first "same" line is written at once and the other 999 are only counted, so the count
    // line can come out when a different line arrives.
    for (int i = 0; i < 1000; ++i) log.Write("[error] same\n");
    log.Write("[info] b\n");
    // No different line follows this repeat, so its count has to be written by Close.
    log.Write("[info] b\n");
    log.Close();
    EXPECT_EQ(platform::Files::ReadAll(dir / "t.log"),
              "[info] a\n[error] same\n[info] (the line above came 999 more times)\n[info] b\n"
              "[info] (the line above came 1 more time)\n");
}

TEST(LogFileTest, TheFileMovesAsideAtItsLimitAndAtMostTwoAreKept) {
    tilestack_test::TempFolder dir{"logfile"};
    const auto file = dir / "t.log";
    LogFile log;
    ASSERT_TRUE(log.Open(file, 1000));
    // The number makes each line differ from the one before; equal lines would be folded into a
    // count and the file would not grow. Lines are at most 31 bytes, so 2000 of them pass the
    // limit of 1000 many times.
    for (int i = 0; i < 2000; ++i) log.Write("[info] line " + std::to_string(i) + " of a long run\n");
    log.Close();
    // The slack of 100 bytes leaves room for the line that carries the file past its limit.
    EXPECT_LE(std::filesystem::file_size(file), 1100u);
    EXPECT_LE(std::filesystem::file_size(dir / "t.log.old"), 1100u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()), 2);
    EXPECT_NE(platform::Files::ReadAll(file).find("line 1999 of"), std::string::npos);
}

TEST(LogFileTest, AFileAlreadyPastItsLimitMovesAsideWhenOpened) {
    tilestack_test::TempFolder dir{"logfile"};
    const auto file = dir / "t.log";
    // The file is five times over the limit before Open sees it, and it must be moved whole rather
    // than cut.
    platform::Files::WriteTruncate(file, std::string(5000, 'x'));
    LogFile log;
    ASSERT_TRUE(log.Open(file, 1000));
    log.Write("[info] new run\n");
    log.Close();
    EXPECT_EQ(platform::Files::ReadAll(file), "[info] new run\n");
    EXPECT_EQ(std::filesystem::file_size(dir / "t.log.old"), 5000u);
}

}  // namespace
