// The finished game in its real window under the dummy video driver: a script starts the
// game, takes the reward, clears a triple with the hint, pauses, goes home, replays from the
// level list, chooses a background, switches sound off and buys a hint; each screenshot is
// checked for what that step must show.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "e2e/ProgramRun.h"
#include "platform/pictures/PngFile.h"

namespace {
struct Mean {
    double r = 0, g = 0, b = 0;
    double DistanceTo(const Mean& o) const { return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b); }
};

// The mean colour of a rectangle of design pixels (the window is the 720 x 1280 design).
Mean MeanOf(const platform::Image& image, int x0, int y0, int w, int h) {
    Mean m;
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const uint8_t* p = image.At(x, y);
            m.r += p[0];
            m.g += p[1];
            m.b += p[2];
            ++n;
        }
    m.r /= n;
    m.g /= n;
    m.b /= n;
    return m;
}

bool IsCream(const Mean& m) { return m.r > 235 && m.g > 225 && m.b > 195; }

// Design-pixel places of the controls the script presses.
constexpr const char* kScript =
    "at 1.6 screenshot {d}/home.png\n"
    "at 1.8 click 360 680\n"            // start
    "at 2.4 screenshot {d}/reward.png\n"
    "at 2.6 click 360 870\n"            // take the reward
    "at 3.0 screenshot {d}/game.png\n"
    "at 3.2 key H\n"                    // the hint takes a triple, which merges
    "at 4.8 screenshot {d}/triple.png\n"
    "at 5.0 click 650 60\n"             // pause
    "at 5.4 screenshot {d}/pause.png\n"
    "at 5.6 click 360 720\n"            // home
    "at 6.0 click 360 1170\n"           // the level list
    "at 6.4 screenshot {d}/levels.png\n"
    "at 6.6 click 279 588\n"            // replay level 10, the tenth cell of the list
    "at 7.2 screenshot {d}/replay.png\n"
    "at 7.4 click 650 60\n"
    "at 7.8 click 360 720\n"
    "at 8.2 click 560 1170\n"           // backgrounds
    "at 8.8 click 354 316\n"            // the second background, unlocked at level 10
    "at 9.2 click 160 1170\n"           // home, over the new background
    "at 9.6 screenshot {d}/home_ocean.png\n"
    "at 9.8 click 450 850\n"            // settings
    "at 10.2 click 530 510\n"           // sound off
    "at 10.6 screenshot {d}/settings.png\n"
    "at 10.8 click 360 950\n"           // close
    "at 11.2 click 270 850\n"           // shop
    "at 11.6 screenshot {d}/shop_before.png\n"
    "at 11.8 click 545 490\n"           // buy a hint
    "at 12.2 screenshot {d}/shop.png\n"
    "at 12.4 quit\n";

std::string WithFolder(std::string text, const std::string& folder) {
    for (size_t at = text.find("{d}"); at != std::string::npos; at = text.find("{d}", at)) text.replace(at, 3, folder);
    return text;
}
}  // namespace

TEST(GameScreens, AScriptedSessionShowsEveryStepInTheRealWindow) {
    const auto dir = ProgramRun::FreshFolder("screens");
    const auto data = dir / "data";
    std::filesystem::create_directories(data);
    // Level 10 reached with the tutorial done, so a second background is open to choose.
    ProgramRun::WriteFile(data / "settings.json", R"({"ints":{"AppConst.PlayerCompleteLevel":10,"AppConst.IsGuide":1}})");
    ProgramRun::WriteFile(dir / "s.txt", WithFolder(kScript, dir.string()));
    ProgramRun r = ProgramRun::Run({"--seed", "3", "--window", "720x1280", "--data-dir", data.string(), "--script",
                                    (dir / "s.txt").string()},
                                   "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::map<std::string, platform::Image> shot;
    for (const char* name : {"home", "reward", "game", "triple", "pause", "levels", "replay", "home_ocean", "settings",
                             "shop_before", "shop"}) {
        std::string error;
        auto image = platform::LoadPng(dir / (std::string(name) + ".png"), &error);
        ASSERT_TRUE(image.has_value()) << name << ": " << error;
        ASSERT_EQ(image->width, 720);
        ASSERT_EQ(image->height, 1280);
        shot[name] = std::move(*image);
    }
    // The reward's and the pause window's cream panels cover the middle of the screen.
    EXPECT_FALSE(IsCream(MeanOf(shot["home"], 90, 740, 30, 30)));
    EXPECT_TRUE(IsCream(MeanOf(shot["reward"], 90, 740, 30, 30)));
    EXPECT_FALSE(IsCream(MeanOf(shot["game"], 90, 740, 30, 30)));
    EXPECT_TRUE(IsCream(MeanOf(shot["pause"], 90, 740, 30, 30)));
    // The hint's count badge changed from 1 to 0 and the merged triple left the board.
    EXPECT_GT(MeanOf(shot["game"], 180, 1160, 36, 36).DistanceTo(MeanOf(shot["triple"], 180, 1160, 36, 36)), 6);
    EXPECT_GT(MeanOf(shot["game"], 0, 300, 720, 500).DistanceTo(MeanOf(shot["triple"], 0, 300, 720, 500)), 2);
    // The level list: the started level's cell (level 10, the tenth) is lit, the next one
    // locked, and so is the first: levels 1 to 9 have no record.
    EXPECT_GT(MeanOf(shot["levels"], 244, 610, 70, 20).DistanceTo(MeanOf(shot["levels"], 406, 610, 70, 20)), 30);
    EXPECT_LT(MeanOf(shot["levels"], 82, 610, 70, 20).DistanceTo(MeanOf(shot["levels"], 406, 610, 70, 20)), 5);
    // The replay is on the game screen again: the pause button's yellow at the top right.
    EXPECT_GT(MeanOf(shot["replay"], 635, 45, 30, 30).DistanceTo(MeanOf(shot["levels"], 635, 45, 30, 30)), 40);
    // The chosen background: the sky over the title is the ocean's blue, not the meadow's.
    const Mean meadow = MeanOf(shot["home"], 0, 0, 720, 120), ocean = MeanOf(shot["home_ocean"], 0, 0, 720, 120);
    EXPECT_GT(meadow.DistanceTo(ocean), 40);
    EXPECT_GT(ocean.b, ocean.r + 60);
    // Sound off: its switch is faded next to the music switch that stays on.
    EXPECT_GT(MeanOf(shot["settings"], 515, 375, 30, 30).DistanceTo(MeanOf(shot["settings"], 515, 495, 30, 30)), 60);
    // The shop's balance text changed with the purchase.
    EXPECT_GT(MeanOf(shot["shop_before"], 320, 335, 100, 50).DistanceTo(MeanOf(shot["shop"], 320, 335, 100, 50)), 3);
}
