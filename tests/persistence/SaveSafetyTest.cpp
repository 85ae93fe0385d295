// A player's history survives whatever the stored settings say: a damaged or empty settings
// file, a moved data folder, a stored path naming some other file, a stored level below 1,
// records that start past level 1. Each case is a small data folder holding a 6-level save;
// after the run the save must still hold those 6 levels.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <optional>
#include <set>

#include "GameSession.h"
#include "SaveFolderFixture.h"
#include "persistence/LevelRecords.h"
#include "persistence/Save.h"
#include "persistence/SaveNotice.h"
#include "platform/data/Json.h"
#include "platform/core/LogCapture.h"
#include "platform/TempFolder.h"

namespace {

using tilestack_test::GameSession;

class SaveSafetyTest : public tilestack_test::SaveFolderFixture {
protected:
    void TearDown() override {
        session.reset();
        AppConst::Clear();
        SaveFolderFixture::TearDown();
    }
    void Start() {
        session.emplace(Folder());
        logic = session->logic;
    }

    // Levels `first` .. `first + count - 1`, each won with 2 stars.
    void WriteSave(int first, int count) {
        Save save;
        for (int id = first; id < first + count; ++id) {
            save.playerCompleteLevel.push_back(MakeLevel(id, 6));
            save.playerCompleteLevel.back().starCount = 2;
        }
        WriteFile(SavePath(), platform::ToJson(save));
    }
    void WriteSettings(const std::string& savePath, int newestLevel) {
        platform::Settings keys;
        keys.Open(Folder() / "settings.json");
        keys.SetString("AppConst.PlayerCompleteLevelData", savePath);
        keys.SetInt("AppConst.PlayerCompleteLevel", newestLevel);
        keys.SetInt("AppConst.IsNewGame", 1);
        keys.SetInt("AppConst.IsGuide", 1);
        ASSERT_TRUE(keys.Flush());
    }
    // The level numbers the save file on disk holds, in order.
    std::vector<int> LevelsOnDisk() {
        std::vector<int> ids;
        std::optional<Save> save = Save::LoadPlayerData(SavePath());
        if (save)
            for (const LevelInfoToSave& r : save->playerCompleteLevel) ids.push_back(r.levelId);
        return ids;
    }
    // Thirty seconds of play in a level dealt as the start button deals it.
    void PlayThirtySeconds() {
        logic->CreateNewGame();
        logic->isCanSaveData = true;
        session->TakeDifferentFaces(2);
        for (int i = 0; i < 30; ++i) session->Frame(1.0f);
        FinishPendingSaves(*logic);
    }

    std::optional<GameSession> session;
    GameLogic* logic = nullptr;
};

const std::vector<int> kSixLevels{1, 2, 3, 4, 5, 6};

// The stored settings do not name this folder's save file; the file is read, not written
// over, and the player goes on from its newest level.
TEST_F(SaveSafetyTest, ASaveTheSettingsDoNotNameIsReadNotWrittenOver) {
    struct Case {
        const char* what;
        std::optional<std::string> settingsText;  // written as it stands
        std::string storedPath;                   // else: settings with this path and level 6
    };
    tilestack_test::TempFolder elsewhere{"moved-from"};
    const Case cases[] = {
        {"garbage settings", std::string("\xff{{ not json"), ""},
        {"empty settings", std::string("{}"), ""},
        {"empty stored path", std::nullopt, ""},
        {"moved folder", std::nullopt, (elsewhere.Path() / "Save" / "GameData.sav").string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        session.reset();
        std::filesystem::remove_all(Folder());
        std::filesystem::create_directories(Folder());
        AppConst::ResetToDefaults();
        WriteSave(1, 6);
        if (c.settingsText) platform::Files::WriteTruncate(Folder() / "settings.json", *c.settingsText);
        else WriteSettings(c.storedPath, 6);

        platform::LogCapture log;
        Start();
        EXPECT_EQ(logic->completeLevelList.size(), 6u);
        EXPECT_EQ(AppConst::PlayerCompleteLevel, 6);
        EXPECT_TRUE(log.HasPrefix("save file " + SavePath() + " read although the stored settings did not name it"));
        PlayThirtySeconds();
        EXPECT_EQ(LevelsOnDisk(), kSixLevels);
        EXPECT_EQ(LevelRecords::Find(logic->completeLevelList, 3)->starCount, 2);
        EXPECT_FALSE(std::filesystem::exists(elsewhere.Path() / "Save"));
    }
}

// Whatever file the stored path names, only the data folder's own Save/ is read, kept
// aside or written.
TEST_F(SaveSafetyTest, AStoredPathOutsideTheSaveFolderIsNeverTouched) {
    tilestack_test::TempFolder outside{"foreign"};
    const std::string foreignFile = (outside.Path() / "notes.txt").string();
    const std::string foreignFolder = (outside.Path() / "photos").string();
    const std::string settingsFile = (Folder() / "settings.json").string();
    const std::string cases[] = {foreignFile, foreignFolder, settingsFile, SavePath() + "/../../settings.json"};
    for (const std::string& stored : cases) {
        SCOPED_TRACE(stored);
        session.reset();
        std::filesystem::remove_all(Folder());
        std::filesystem::create_directories(Folder());
        std::filesystem::remove_all(outside.Path());
        std::filesystem::create_directories(foreignFolder);
        platform::Files::WriteTruncate(foreignFile, "the player's own notes");
        AppConst::ResetToDefaults();
        WriteSave(1, 6);
        WriteSettings(stored, 6);

        platform::LogCapture log;
        Start();
        EXPECT_TRUE(log.HasPrefix("the stored save path " + stored + " is not this data folder's save file"));
        PlayThirtySeconds();
        session.reset();
        EXPECT_EQ(platform::Files::ReadAll(foreignFile), "the player's own notes");
        EXPECT_TRUE(std::filesystem::is_directory(foreignFolder));
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(outside.Path()))
            names.insert(entry.path().filename().string());
        EXPECT_EQ(names, (std::set<std::string>{"notes.txt", "photos"}));
        for (const auto& entry : std::filesystem::directory_iterator(Folder()))
            EXPECT_EQ(entry.path().filename().string().find("unreadable"), std::string::npos);
        EXPECT_EQ(LevelsOnDisk(), kSixLevels);
        platform::Settings reread;
        reread.Open(Folder() / "settings.json");
        EXPECT_EQ(reread.GetString("AppConst.PlayerCompleteLevelData", ""), SavePath());
    }
}

// A stored newest level below 1 keeps every record and goes on after the last one.
TEST_F(SaveSafetyTest, AStoredLevelBelowOneKeepsTheHistory) {
    const struct {
        int stored;
        int records;  // 0: no save file
        int expected;
    } cases[] = {{0, 6, 7}, {-5, 6, 7}, {INT_MIN, 6, 7}, {0, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        session.reset();
        std::filesystem::remove_all(Folder());
        std::filesystem::create_directories(Folder());
        AppConst::ResetToDefaults();
        if (c.records) WriteSave(1, c.records);
        WriteSettings(SavePath(), c.stored);
        platform::LogCapture log;
        Start();
        EXPECT_EQ(AppConst::PlayerCompleteLevel, c.expected);
        EXPECT_TRUE(log.HasPrefix("stored PlayerCompleteLevel " + std::to_string(c.stored) + " is below 1"));
        PlayThirtySeconds();
        std::vector<int> expected;
        for (int id = 1; id <= c.expected; ++id) expected.push_back(id);
        EXPECT_EQ(LevelsOnDisk(), expected);
    }
}

// Records of a level below 1 and second records of a level are dropped at load, the rest
// kept in level order.
TEST_F(SaveSafetyTest, RecordsBelowLevelOneAndDuplicatesAreDropped) {
    Save save;
    for (int id : {3, 1, 0, 2, -4, 2, 4, 5, 6}) {
        save.playerCompleteLevel.push_back(MakeLevel(id, 3));
        save.playerCompleteLevel.back().starCount = id == 2 && save.playerCompleteLevel.size() > 4 ? 1 : 3;
    }
    WriteFile(SavePath(), platform::ToJson(save));
    WriteSettings(SavePath(), 6);
    platform::LogCapture log;
    Start();
    std::vector<int> ids;
    for (const LevelInfoToSave& r : logic->completeLevelList) ids.push_back(r.levelId);
    EXPECT_EQ(ids, kSixLevels);
    EXPECT_EQ(LevelRecords::Find(logic->completeLevelList, 2)->starCount, 3);  // the first record of level 2
    EXPECT_TRUE(log.HasPrefix("save file holds a second record of level 2"));
    EXPECT_TRUE(log.HasPrefix("save file holds 2 level record(s) with a level number below 1"));
}

// After a save was lost the records may start at a later level: the newest one is resumed
// (not dealt anew) and its snapshot goes to its own record.
TEST_F(SaveSafetyTest, RecordsStartingPastLevelOneResumeTheLevelInPlay) {
    Save save;
    for (int id = 5; id <= 10; ++id) {
        save.playerCompleteLevel.push_back(MakeLevel(id, 6));
        // A board the rules could deal: nothing covered.
        for (auto* list : {&save.playerCompleteLevel.back().totalTileList, &save.playerCompleteLevel.back().remainTileList,
                           &save.playerCompleteLevel.back().boxedTileList})
            for (TileInfoToSave& t : *list) t.uperFloorTileList.clear();
    }
    WriteFile(SavePath(), platform::ToJson(save));
    WriteSettings(SavePath(), 10);
    {
        platform::Settings keys;
        keys.Open(Folder() / "settings.json");
        keys.SetInt("AppConst.IsNewGame", 0);
        ASSERT_TRUE(keys.Flush());
    }
    platform::LogCapture log;
    Start();
    const size_t snapshot = LevelRecords::Find(logic->completeLevelList, 10)->remainTileList.size();
    logic->RecoverGame();
    EXPECT_FALSE(log.HasPrefix("completeLevelList is less than"));
    EXPECT_EQ(logic->playerLevel, 10);
    EXPECT_EQ(logic->tileList.size(), snapshot);
    logic->isCanSaveData = true;
    logic->SaveData();
    FinishPendingSaves(*logic);
    EXPECT_FALSE(log.HasPrefix("no level record of level"));
    EXPECT_EQ(LevelsOnDisk(), (std::vector<int>{5, 6, 7, 8, 9, 10}));
}

// Nothing changed in the run writes nothing; the first change (a purchase on the home
// page, without the start button) is saved by the periodic save and by the close.
TEST_F(SaveSafetyTest, AChangeWithoutTheStartButtonIsSaved) {
    WriteSave(1, 6);
    WriteSettings(SavePath(), 6);
    const std::string before = platform::Files::ReadAll(SavePath());
    Start();
    for (int i = 0; i < 30; ++i) session->Frame(1.0f);
    FinishPendingSaves(*logic);
    EXPECT_EQ(platform::Files::ReadAll(SavePath()), before);

    AppConst::HintCount = 4;  // what a purchase in the shop leaves
    AppConst::TotalCurrencyCount = 17;
    session->Frame(1.0f);
    FinishPendingSaves(*logic);
    EXPECT_EQ(platform::Settings::Shared().GetInt("AppConst.HintCount", 0), 4);

    AppConst::MusicStatus = 0;  // a switch just before the close
    session.reset();
    platform::Settings reread;
    reread.Open(Folder() / "settings.json");
    EXPECT_EQ(reread.GetInt("AppConst.MusicStatus", 1), 0);
    EXPECT_EQ(reread.GetInt("AppConst.TotalCurrencyCount", 0), 17);
    EXPECT_EQ(LevelsOnDisk(), kSixLevels);
}

// A save far past any played game is refused and kept aside rather than loaded.
TEST_F(SaveSafetyTest, AnOversizedSaveIsKeptAside) {
    platform::Files::CreateDirectories(Folder() / "Save");
    {
        std::ofstream big(SavePath(), std::ios::binary);
        big.seekp(300ll * 1024 * 1024);
        big.put('A');
    }
    WriteSettings(SavePath(), 6);
    platform::LogCapture log;
    Start();
    EXPECT_TRUE(logic->completeLevelList.empty());
    EXPECT_TRUE(log.HasPrefix("save file " + SavePath() + " cannot be read (it is "));
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    const std::optional<std::string> told = SaveNotice::Take();
    ASSERT_TRUE(told.has_value());
    EXPECT_NE(told->find("save file was damaged"), std::string::npos);
}

}  // namespace

namespace {

// A stored level far past any layout deals a board the mesh can hold, in bounded time and
// with a bounded log, instead of walking millions of empty floors.
TEST_F(SaveSafetyTest, AHugeStoredLevelDealsABoundedBoard) {
    for (int level : {1000000, INT_MAX}) {
        SCOPED_TRACE(level);
        session.reset();
        AppConst::ResetToDefaults();
        Start();
        AppConst::PlayerCompleteLevel = level;
        platform::LogCapture log(true);
        logic->CreateNewGame();
        EXPECT_FALSE(logic->tileList.empty());
        EXPECT_LE(logic->tileList.size(), static_cast<size_t>(logic->tileMeshRow * logic->tileMeshColumn * 4));
        EXPECT_LT(log.Lines().size(), 50000u);
    }
}

}  // namespace
