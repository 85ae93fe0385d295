/*
 * Checks the log from both of its outputs: the captures that tests read in memory and the file on
 * disk. A LogCapture takes lines from its construction to its destruction, while the file takes
 * them between OpenFile and CloseFile. Captures hold each line as it was said, whereas the file
 * adds an [info] or [error] tag and folds a line repeated at once into a count.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>
#include <unistd.h>
#include <algorithm>

#include "platform/data/Files.h"
#include "platform/core/Log.h"
#include "platform/core/LogCapture.h"

namespace {

using platform::Log;
using platform::LogCapture;

TEST(LogTest, CaptureRecordsKindAndExactText) {
    LogCapture capture;
    Log::Info("loaded 3 levels");
    Log::Error("save file damaged");
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_FALSE(capture.Lines()[0].error);
    EXPECT_TRUE(capture.Has("loaded 3 levels"));
    // Has wants the exact text, so a mere beginning of the line is found by HasPrefix alone.
    EXPECT_FALSE(capture.Has("loaded 3"));
    EXPECT_TRUE(capture.HasPrefix("loaded 3"));
    EXPECT_TRUE(capture.HasError("save file damaged"));
    EXPECT_FALSE(capture.HasError("loaded 3 levels"));
    capture.Clear();
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(LogTest, NestedCapturesEachSeeTheLineAndDetachOnDestruction) {
    LogCapture outer;
    {
        LogCapture inner;
        Log::Info("both");
        EXPECT_TRUE(inner.Has("both"));
    }
    // The inner capture is gone by now; this line must still reach the outer one, so detaching one
    // capture may not disturb another.
    Log::Info("outer only");
    EXPECT_TRUE(outer.Has("both"));
    EXPECT_TRUE(outer.Has("outer only"));
}

TEST(LogTest, FileGetsTaggedLinesFromSeveralThreads) {
    auto file = std::filesystem::temp_directory_path() / ("tilestack-log-" + std::to_string(::getpid()) + ".txt");
    // A file left behind by an earlier process with the same id would upset the line count below.
    std::filesystem::remove(file);
    LogCapture quiet;
    Log::OpenFile(file);
    std::thread writer([] {
        for (int i = 0; i < 100; ++i) Log::Error("writer " + std::to_string(i));
    });
    for (int i = 0; i < 100; ++i) Log::Info("frame " + std::to_string(i));
    // The join has to come before CloseFile, or late lines of the writer would miss the file.
    writer.join();
    Log::CloseFile();
    Log::Info("after close");
    std::string text = platform::Files::ReadAll(file);
    EXPECT_NE(text.find("[info] frame 99\n"), std::string::npos);
    EXPECT_NE(text.find("[error] writer 99\n"), std::string::npos);
    EXPECT_EQ(text.find("after close"), std::string::npos);
    // Neighbouring lines always differ, so no count lines are added: 100 frames and 100 errors
    // give 200 line ends.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 200);
    // The capture also gets "after close", hence one line more than the file.
    EXPECT_EQ(quiet.Lines().size(), 201u);
    std::filesystem::remove(file);
}

// Lines said together are the lines said one by one: the same captured lines and the same
// file, a line repeated at once counted as a repeat, whichever way it came.
TEST(LogTest, LinesSaidTogetherAreWrittenAsLinesSaidOneByOne) {
    const auto dir = std::filesystem::temp_directory_path() / ("tilestack-log-lines-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The first two are equal neighbours and fold in the file; the fourth has the same text but
    // follows another line, so it is written again.
    const std::vector<std::string_view> lines = {"tileCount:3", "tileCount:3", "isCanCreate:True", "tileCount:3"};
    auto written = [&](bool together, const char* name) {
        LogCapture quiet;
        Log::OpenFile(dir / name);
        Log::Info("before");
        if (together) Log::Infos({lines[0], lines[1], lines[2], lines[3]});
        else
            for (std::string_view line : lines) Log::Info(line);
        Log::Error("after");
        Log::CloseFile();
        std::vector<std::string> said;
        for (const auto& line : quiet.Lines()) said.push_back((line.error ? "E " : "I ") + line.text);
        return std::make_pair(said, platform::Files::ReadAll(dir / name));
    };
    const auto [oneByOne, oneByOneFile] = written(false, "one-by-one.txt");
    const auto [together, togetherFile] = written(true, "together.txt");
    EXPECT_EQ(together, oneByOne);
    // "before", the four lines and "after" make 6: a capture does not fold the repeat.
    EXPECT_EQ(together.size(), 6u);
    EXPECT_EQ(togetherFile, oneByOneFile);
    EXPECT_NE(togetherFile.find("[info] tileCount:3\n[info] (the line above came 1 more time)\n[info] isCanCreate:True\n"),
              std::string::npos)
        << togetherFile;
    std::filesystem::remove_all(dir);
}

}  // namespace
