#include "platform/Browser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/LogCapture.h"
#include "platform/TempFolder.h"

namespace platform {
namespace {

// The launched program runs detached, so the test waits for its effect; the bound only
// keeps a broken launch from hanging the suite.
bool AppearsWithin(const std::filesystem::path& file, std::chrono::seconds bound) {
    const auto give_up = std::chrono::steady_clock::now() + bound;
    while (std::chrono::steady_clock::now() < give_up) {
        if (std::filesystem::exists(file)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(BrowserTest, TheArgumentReachesTheProgramAsOneWordWithoutAShell) {
    tilestack_test::TempFolder folder("browser");
    // Were this seen by a shell, it would make two other files and no file of this name.
    const std::filesystem::path odd = folder / "a b;touch x&&touch y $(touch z)'\"";
    ASSERT_TRUE(Browser::Launch("touch", odd.string()));
    EXPECT_TRUE(AppearsWithin(odd, std::chrono::seconds(20)));
    EXPECT_FALSE(std::filesystem::exists(folder / "x"));
    EXPECT_FALSE(std::filesystem::exists(folder / "z"));
}

TEST(BrowserTest, AProgramThatCannotRunIsReportedAsAFailure) {
    LogCapture log;
    EXPECT_FALSE(Browser::Launch("tilestack-no-such-program", "https://example.org"));
    EXPECT_TRUE(log.HasPrefix("cannot start tilestack-no-such-program"));
}

TEST(BrowserTest, AnAddressThatWouldReadAsAnOptionIsRefused) {
    LogCapture log;
    EXPECT_FALSE(Browser::Open("--help"));
    EXPECT_FALSE(Browser::Open(""));
    EXPECT_EQ(log.Lines().size(), 2u);
}

}  // namespace
}  // namespace platform
