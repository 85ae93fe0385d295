// The player's layouts file: a record saved comes back as it went in, in the authored
// format; a damaged file is kept aside, never written over; and the campaign deals from the
// player's records only with the switch on: off, new levels are the same to the byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "board/GameLogic.h"
#include "board/UserLayouts.h"
#include "persistence/AppConst.h"
#include "platform/TempFolder.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Random.h"
#include "platform/data/Files.h"
#include "platform/data/Json.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

using platform::Files::ReadAll;
using platform::Files::WriteTruncate;

FirstFloorTilePos ARecord() {
    FirstFloorTilePos r;
    r.isSpecial = true;
    r.floor = 4;
    r.firstFloorTileList = {{8, 7}, {8, 9}, {10, 7}};
    r.secondFloorTileList = {{9, 8}};
    r.thirdFloorTileList = {{9, 8}};
    r.fourthFloorTileList = {{10, 9}};
    return r;
}

TEST(UserLayouts, ARecordRoundTripsInTheAuthoredFormat) {
    tilestack_test::TempFolder dir("layouts");
    const auto file = dir / UserLayouts::kFileName;
    const FirstFloorTilePos first = UserLayouts::Append(file, ARecord());
    FirstFloorTilePos other = ARecord();
    other.isSpecial = false;
    other.createTileType = CreateTileType::ThreePointForAny;
    const FirstFloorTilePos second = UserLayouts::Append(file, other);
    EXPECT_EQ(first.Id, 1001);
    EXPECT_EQ(second.Id, 1002);

    // What the game's own layouts reader takes, field for field.
    FirstFloorTilePosConfig read;
    platform::FromJson(ReadAll(file), read);
    ASSERT_EQ(read.allFirstFloorTilePosList.size(), 2u);
    FirstFloorTilePos back = read.allFirstFloorTilePosList[0], sent = first;
    EXPECT_EQ(platform::ToJson(back), platform::ToJson(sent));
    EXPECT_EQ(read.allFirstFloorTilePosList[1].createTileType, CreateTileType::ThreePointForAny);
    FirstFloorTilePosConfig viaReader = UserLayouts::Read(file);
    EXPECT_EQ(platform::ToJson(viaReader), platform::ToJson(read));
    EXPECT_EQ(ReadAll(file).rfind("{\"allFirstFloorTilePosList\":[{\"Id\":1001,\"isSpecial\":true,\"floor\":4,", 0), 0u);
}

TEST(UserLayouts, ADamagedFileIsKeptAsideAndANewOneStarted) {
    tilestack_test::TempFolder dir("layouts");
    const auto file = dir / UserLayouts::kFileName;
    const std::string damaged = "{\"allFirstFloorTilePosList\":[{\"Id\":1001,";
    WriteTruncate(file, damaged);
    platform::LogCapture log;
    const FirstFloorTilePos saved = UserLayouts::Append(file, ARecord());
    EXPECT_EQ(saved.Id, 1001);
    EXPECT_TRUE(log.HasPrefix("my layouts " + file.string() + " cannot be read"));
    EXPECT_EQ(UserLayouts::Read(file).allFirstFloorTilePosList.size(), 1u);
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        if (entry.path().filename().string().starts_with(std::string(UserLayouts::kFileName) + ".damaged-")) {
            ++aside;
            EXPECT_EQ(ReadAll(entry.path()), damaged);
        }
    EXPECT_EQ(aside, 1);
}

// New levels dealt by a started game controller over `data`, as the start button deals them,
// each printed as its level record; and how many layout records the controller had.
struct Dealt {
    std::vector<std::string> levels;
    size_t records = 0;
};

Dealt DealIn(const std::filesystem::path& data) {
    platform::HeadlessBackend backend;
    platform::Engine engine(backend, platform::EngineOptions{TILESTACK_SOURCE_ASSETS, data});
    AppConst::ResetToDefaults();
    AppConst::IsGuide = 1;
    platform::GameObject::Create("Main Camera")->AddComponent<platform::Camera>()->orthographicSize = 6.4f;
    platform::GameObject::Create("tileBoxFirstTilePos")->transform().localPosition = {-2.64f, -4.6f, 0};
    GameLogic* logic = GameLogic::Instance();
    logic->tileMeshCenter = {0, 0.2f, 0};
    engine.Step(1.0f / 60);
    Dealt out;
    out.records = logic->firstFloorTilePos.allFirstFloorTilePosList.size();
    platform::Random::Seed(777);
    for (int level : {1, 61, 130, 250}) {
        AppConst::PlayerCompleteLevel = level;
        logic->CreateNewGame();
        out.levels.push_back(platform::ToJson(logic->completeLevelList.back()));
    }
    AppConst::Clear();
    return out;
}

TEST(UserLayouts, TheCampaignDealsFromThemOnlyWithTheSwitchOn) {
    platform::LogCapture quiet;
    tilestack_test::TempFolder none("layouts"), mine("layouts");
    const Dealt plain = DealIn(none.Path());
    // Many records of the player's, one of them off the mesh.
    for (int k = 0; k < 40; ++k) UserLayouts::Append(mine / UserLayouts::kFileName, ARecord());
    FirstFloorTilePos off = ARecord();
    off.firstFloorTileList.push_back({30, 2});
    UserLayouts::Append(mine / UserLayouts::kFileName, off);
    const std::string file = ReadAll(mine / UserLayouts::kFileName);

    const Dealt switchedOff = DealIn(mine.Path());
    EXPECT_EQ(switchedOff.records, plain.records);
    EXPECT_EQ(switchedOff.levels, plain.levels);
    EXPECT_FALSE(std::filesystem::exists(mine / UserLayouts::kSwitchFileName));

    ASSERT_TRUE(UserLayouts::SetSwitch(mine.Path(), true));
    EXPECT_TRUE(UserLayouts::SwitchedOn(mine.Path()));
    platform::LogCapture log;
    const Dealt switchedOn = DealIn(mine.Path());
    EXPECT_EQ(switchedOn.records, plain.records + 40);
    EXPECT_TRUE(log.HasError("my layouts: record Id 1041 skipped: floor 1 (30, 2) lies outside the 21 x 19 tile mesh"));
    EXPECT_NE(switchedOn.levels, plain.levels);
    EXPECT_EQ(ReadAll(mine / UserLayouts::kFileName), file);  // read, never rewritten by the campaign
}

}  // namespace
