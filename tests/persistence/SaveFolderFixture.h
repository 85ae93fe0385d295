/*
 * Gives each persistence test a temporary data folder and puts the process-wide state, the data
 * folder and the loaded key, back afterwards. SetUp switches the folder before it loads the key,
 * and TearDown undoes both in the same order. The static helpers build records and apply or remove
 * a save file's layers by hand, so a test can inspect what Save wrote, or plant a file, without
 * going through Save itself.
 */
#pragma once
// A fresh persistent data folder per test, the save-file key back to its default, and
// level records made to order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "persistence/LevelInfoToSave.h"
#include "persistence/SaveKey.h"
#include "platform/data/Crypto.h"
#include "platform/data/Files.h"
#include "platform/TempFolder.h"

namespace tilestack_test {

class SaveFolderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        previousFolder_ = platform::Files::DataFolder();
        platform::Files::SetDataFolder(folder_.Path());
        ::unsetenv(SaveKey::kEnvironmentVariable);
        // Load also looks for a key file in the current data folder, so it has to come after both
        // the folder switch and the unsetenv.
        SaveKey::Load();
    }
    void TearDown() override {
        ::unsetenv(SaveKey::kEnvironmentVariable);
        platform::Files::SetDataFolder(previousFolder_);
        SaveKey::Load();
    }

    const std::filesystem::path& Folder() const { return folder_.Path(); }
    std::string SavePath() const { return folder_.Path().string() + "/Save/GameData.sav"; }

    // The JSON a save file holds, opened with `key`.
    static std::string OpenFile(const std::string& path, const std::string& key = SaveKey::kDefault) {
        // Layers come off from the outside in, Base64 and then AES; WriteFile puts them on in the
        // opposite order.
        return platform::Crypto::AesEcbDecrypt(platform::Crypto::Base64Decode(platform::Files::ReadAll(path)), key);
    }
    // Writes `json` as a save file with `key`, the way the game would.
    static void WriteFile(const std::string& path, const std::string& json, const std::string& key = SaveKey::kDefault) {
        platform::Files::CreateDirectories(std::filesystem::path(path).parent_path());
        platform::Files::WriteTruncate(path, platform::Crypto::Base64Encode(platform::Crypto::AesEcbEncrypt(json, key)));
    }

    // Fields follow from the id, so tiles differ but repeat from run to run. Id 4 gives floor 2,
    // row 4, column 1, an x near -0.9, the flags true and false, and the list {5, 6}.
    static TileInfoToSave MakeTile(int id, const std::string& face) {
        TileInfoToSave t;
        t.tileID = id;
        t.tileSpriteName = face;
        t.floor = 1 + id % 3;
        t.tileMeshRow = id % 7;
        t.tileMeshColumn = (id * 3) % 11;
        // Values that a careless number format loses: the sign of -0.0f here, and below it the
        // smallest denormal and the lowest finite float.
        t.curPos = {0.1f * static_cast<float>(id) - 1.3f, 475674976.0f, -0.0f};
        t.prePos = {1e-45f, -3.4028235e38f, 0.0f};
        t.isUperFloorPlacedTile = id % 2 == 0;
        t.isAddToTileWithNoUperList = id % 3 == 0;
        t.uperFloorTileList = {id + 1, id + 2};
        return t;
    }
    static LevelInfoToSave MakeLevel(int levelId, int tiles) {
        LevelInfoToSave level;
        level.levelId = levelId;
        level.starCount = -1;
        for (int i = 0; i < tiles; ++i) level.totalTileList.push_back(MakeTile(i, "fruit_" + std::to_string(i % 5)));
        // Even indices remain and index 1 is boxed, so the two lists never share a tile: 7 tiles
        // leave 0, 2, 4 and 6.
        for (int i = 0; i < tiles; i += 2) level.remainTileList.push_back(level.totalTileList[i]);
        if (tiles > 1) level.boxedTileList.push_back(level.totalTileList[1]);
        return level;
    }

private:
    TempFolder folder_{"persistence"};
    std::filesystem::path previousFolder_;
};

}  // namespace tilestack_test
