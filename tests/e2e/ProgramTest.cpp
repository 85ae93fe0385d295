// The tilestack program itself: its flags, a script that plays the real game on the
// headless backend, a screenshot of a real frame under the dummy video driver, and the
// level printer.
#include <gtest/gtest.h>

#include <set>

#include "e2e/ProgramRun.h"
#include "platform/pictures/PngFile.h"

TEST(Program, HelpAndVersionAnswerAndExit) {
    ProgramRun help = ProgramRun::Run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--script FILE"), std::string::npos);
    ProgramRun version = ProgramRun::Run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output.rfind("tilestack ", 0), 0u);
}

TEST(Program, BadFlagsAndBadScriptLinesAreOneLineErrorsWithExitTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string said;
    };
    const auto dir = ProgramRun::FreshFolder("badflags");
    ProgramRun::WriteFile(dir / "bad.txt", "at 1 click 10 20\nat two quit\n");
    const std::vector<Case> cases = {
        {{"--frobnicate"}, "unknown option \"--frobnicate\""},
        {{"--seed", "x1"}, "--seed needs a number"},
        {{"--headless"}, "--headless needs --script"},
        {{"--headless", "--script", (dir / "bad.txt").string()}, "bad.txt:2:"},
    };
    for (const Case& c : cases) {
        ProgramRun r = ProgramRun::Run(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.said;
        EXPECT_NE(r.output.find(c.said), std::string::npos) << r.output;
    }
}

TEST(Program, AScriptDrivesAClickOnTheHeadlessGame) {
    const auto dir = ProgramRun::FreshFolder("click");
    // The board preview deals level 1 at start; clicks across the middle of the board take
    // whichever uncovered tiles stand there.
    std::string script;
    for (int k = 0; k < 12; ++k)
        script += "at " + std::to_string(0.5 + 0.1 * k) + " click " + std::to_string(120 + 44 * k) + " " +
                  std::to_string(560 + 20 * (k % 4)) + "\n";
    script += "at 2.5 quit\n";
    ProgramRun::WriteFile(dir / "s.txt", script);
    std::filesystem::create_directories(dir / "data");
    ProgramRun::WriteFile(dir / "data" / "settings.json", R"({"ints":{"AppConst.IsGuide":1}})");
    ProgramRun r = ProgramRun::Run({"--headless", "--seed", "3", "--scene", "BoardPreview", "--data-dir",
                                    (dir / "data").string(), "--script", (dir / "s.txt").string()});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("步骤栈中数量：1"), std::string::npos);
}

// The same taps by finger, delivered as a phone delivers them (the finger and SDL's mouse
// copy of it), lifted a few frames later: a touch takes the tile under it.
TEST(Program, AScriptedTouchOnATileTakesIt) {
    const auto dir = ProgramRun::FreshFolder("touch");
    std::string script;
    for (int k = 0; k < 12; ++k) {
        const std::string at = " 1 " + std::to_string(120 + 44 * k) + " " + std::to_string(560 + 20 * (k % 4)) + "\n";
        script += "at " + std::to_string(0.5 + 0.1 * k) + " touch down" + at;
        script += "at " + std::to_string(0.55 + 0.1 * k) + " touch up" + at;
    }
    script += "at 2.5 quit\n";
    ProgramRun::WriteFile(dir / "s.txt", script);
    std::filesystem::create_directories(dir / "data");
    ProgramRun::WriteFile(dir / "data" / "settings.json", R"({"ints":{"AppConst.IsGuide":1}})");
    ProgramRun r = ProgramRun::Run({"--headless", "--seed", "3", "--scene", "BoardPreview", "--data-dir",
                                    (dir / "data").string(), "--script", (dir / "s.txt").string()});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("步骤栈中数量：1"), std::string::npos) << r.output;
}

TEST(Program, AScreenshotUnderTheDummyDriverIsARealFrame) {
    const auto dir = ProgramRun::FreshFolder("shot");
    const auto shot = dir / "board.png";
    ProgramRun::WriteFile(dir / "s.txt", "at 0.5 screenshot " + shot.string() + "\nat 0.6 quit\n");
    ProgramRun r = ProgramRun::Run({"--seed", "3", "--scene", "BoardPreview", "--data-dir", (dir / "data").string(),
                                    "--script", (dir / "s.txt").string()},
                                   "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::string error;
    auto image = platform::LoadPng(shot, &error);
    ASSERT_TRUE(image.has_value()) << error;
    EXPECT_EQ(image->width, 720);
    EXPECT_EQ(image->height, 1280);
    std::set<uint32_t> colours;
    for (int y = 0; y < image->height; y += 16)
        for (int x = 0; x < image->width; x += 16) {
            const uint8_t* p = image->At(x, y);
            colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
        }
    EXPECT_GT(colours.size(), 50u);  // sky, hills, tiles, faces, the tray: not a blank image
}

TEST(Program, TheLevelPrinterRepeatsForASeedAndTouchesNoProgress) {
    const auto dir = ProgramRun::FreshFolder("print");
    auto print = [&](const char* seed) {
        return ProgramRun::Run({"--headless", "--print-level", "7", "--seed", seed, "--data-dir", dir.string()}, "", false);
    };
    ProgramRun a = print("5"), b = print("5"), c = print("6");
    ASSERT_EQ(a.exitCode, 0) << a.output;
    EXPECT_EQ(a.output.rfind("{\"levelId\":7,\"starCount\":-1,\"totalTileList\":[{\"tileID\":0,", 0), 0u) << a.output.substr(0, 200);
    EXPECT_NE(a.output.find("],\"remainTileList\":[],\"boxedTileList\":[]}"), std::string::npos);
    EXPECT_EQ(a.output, b.output);
    EXPECT_NE(a.output, c.output);
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.json"));
    EXPECT_FALSE(std::filesystem::exists(dir / "Save"));
    // The printer has no player, so nothing asks for the touch controller.
    ProgramRun said = ProgramRun::Run({"--headless", "--print-level", "7", "--seed", "5", "--data-dir", dir.string()});
    EXPECT_EQ(said.output.find("[error]"), std::string::npos) << said.output.substr(0, 300);
}
