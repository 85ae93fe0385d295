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
    Log::Info("outer only");
    EXPECT_TRUE(outer.Has("both"));
    EXPECT_TRUE(outer.Has("outer only"));
}

TEST(LogTest, FileGetsTaggedLinesFromSeveralThreads) {
    auto file = std::filesystem::temp_directory_path() / ("tilestack-log-" + std::to_string(::getpid()) + ".txt");
    std::filesystem::remove(file);
    LogCapture quiet;
    Log::OpenFile(file);
    std::thread writer([] {
        for (int i = 0; i < 100; ++i) Log::Error("writer " + std::to_string(i));
    });
    for (int i = 0; i < 100; ++i) Log::Info("frame " + std::to_string(i));
    writer.join();
    Log::CloseFile();
    Log::Info("after close");
    std::string text = platform::Files::ReadAll(file);
    EXPECT_NE(text.find("[info] frame 99\n"), std::string::npos);
    EXPECT_NE(text.find("[error] writer 99\n"), std::string::npos);
    EXPECT_EQ(text.find("after close"), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 200);
    EXPECT_EQ(quiet.Lines().size(), 201u);
    std::filesystem::remove(file);
}

}  // namespace
