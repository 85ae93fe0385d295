// `--print-daily`: the program prints a date's board the same on every run, touching no
// stored progress, and refuses what is not a real date with one line and exit code 2.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/ProgramRun.h"

TEST(PrintDaily, PrintsTheDatesBoardAndRefusesWhatIsNoDate) {
    const auto dir = ProgramRun::FreshFolder("print-daily");
    auto print = [&](const char* date) {
        return ProgramRun::Run({"--headless", "--print-daily", date, "--data-dir", dir.string()}, "", false);
    };
    ProgramRun a = print("2026-12-24"), b = print("2026-12-24"), c = print("2026-12-25");
    ASSERT_EQ(a.exitCode, 0) << a.output.substr(0, 300);
    EXPECT_EQ(a.output.rfind("{\"levelId\":20261224,\"starCount\":-1,\"totalTileList\":[{\"tileID\":0,", 0), 0u);
    EXPECT_EQ(a.output, b.output);
    EXPECT_NE(a.output, c.output);
    EXPECT_TRUE(std::filesystem::is_empty(dir)) << "no settings, save or daily record";

    for (const char* bad : {"2026-02-30", "24.12.2026", "tomorrow"}) {
        ProgramRun r = ProgramRun::Run({"--headless", "--print-daily", bad});
        EXPECT_EQ(r.exitCode, 2) << bad;
        EXPECT_NE(r.output.find(std::string("--print-daily needs a real date written YYYY-MM-DD, not \"") + bad + "\""),
                  std::string::npos)
            << r.output;
    }
    ProgramRun windowed = ProgramRun::Run({"--print-daily", "2026-12-24"});
    EXPECT_EQ(windowed.exitCode, 2);
    EXPECT_NE(windowed.output.find("--print-daily needs --headless"), std::string::npos) << windowed.output;
}
