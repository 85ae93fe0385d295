// Authored data that cannot make a playable level is never played: the program names the
// file and the field in one line and stops with exit 1, and nothing is recorded or paid
// for a level it never dealt.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "ProgramRun.h"

namespace {

namespace fs = std::filesystem;

// A copy of the authored data: every top folder linked, data/ and Prefabs/ copied so one
// file can be damaged.
fs::path CopyOfAssets(const fs::path& dir) {
    const fs::path assets = dir / "assets";
    fs::create_directories(assets);
    for (const auto& entry : fs::directory_iterator(TILESTACK_SOURCE_ASSETS)) {
        const std::string name = entry.path().filename().string();
        if (name == "data" || name == "Prefabs") fs::copy(entry.path(), assets / name, fs::copy_options::recursive);
        else fs::create_directory_symlink(entry.path(), assets / name);
    }
    return assets;
}

TEST(AuthoredData, DataThatCannotMakeALevelStopsTheGameBeforeItDeals) {
    using Damage = std::function<void(const fs::path&)>;
    const struct {
        const char* what;
        Damage damage;
        const char* said;
    } cases[] = {
        {"layouts cut short",
         [](const fs::path& a) {
             const fs::path f = a / "data" / "FirstFloorTilePosConfig.json";
             const auto size = fs::file_size(f);
             fs::resize_file(f, size / 2);
         },
         "FirstFloorTilePosConfig.json"},
        {"no layout", [](const fs::path& a) { ProgramRun::WriteFile(a / "data" / "FirstFloorTilePosConfig.json", R"({"allFirstFloorTilePosList":[]})"); },
         "allFirstFloorTilePosList holds no layout"},
        {"a face group too small",
         [](const fs::path& a) {
             ProgramRun::WriteFile(a / "data" / "TileSpriteConfig.json",
                                   R"({"tileSpriteGroups":[{"tileSprite":["apple","banana","grapes"]}]})");
         },
         "tileSpriteGroups[0].tileSprite has 3 distinct faces"},
        {"no tile template", [](const fs::path& a) { fs::remove(a / "Prefabs" / "Tile.json"); }, "Prefabs/Tile"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path dir = ProgramRun::FreshFolder("authored");
        const fs::path assets = CopyOfAssets(dir);
        c.damage(assets);
        const fs::path data = dir / "data";
        ProgramRun r = ProgramRun::Run({"--headless", "--autoplay", "3", "--seed", "1", "--data-dir", data.string()},
                                       "TILESTACK_ASSETS=" + assets.string(), true);
        EXPECT_EQ(r.exitCode, 1) << r.output;
        EXPECT_NE(r.output.find("tilestack: cannot play: "), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(c.said), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("level=1"), std::string::npos) << "a level was played: " << r.output;
        EXPECT_FALSE(fs::exists(data / "Save"));
        EXPECT_FALSE(fs::exists(data / "settings.json"));
    }
}

}  // namespace
