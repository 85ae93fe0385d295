// The background save: the kept JSON of unchanged records gives the same bytes as writing
// everything anew, and each write's outcome comes back to the frame.
#include "persistence/SaveFileWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "SaveFolderFixture.h"
#include "persistence/Save.h"
#include "persistence/SaveDocumentReader.h"
#include "platform/data/Json.h"

namespace {

using tilestack_test::SaveFolderFixture;

class SaveFileWriterTest : public SaveFolderFixture {
protected:
    static std::string Whole(std::vector<LevelInfoToSave>& records) {
        Save save;
        save.playerCompleteLevel = records;
        return platform::ToJson(save);
    }
};

TEST_F(SaveFileWriterTest, KeptPiecesJoinToTheSameBytesAsAFullWrite) {
    std::vector<LevelInfoToSave> records;
    LevelJsonCache cache;
    EXPECT_EQ(LevelJsonCache::Join(cache.Pieces(records)), Whole(records));
    for (int l = 1; l <= 5; ++l) records.push_back(MakeLevel(l, 6 + l));

    EXPECT_EQ(LevelJsonCache::Join(cache.Pieces(records)), Whole(records));
    EXPECT_EQ(cache.LastRewritten(), 5u);
    EXPECT_EQ(LevelJsonCache::Join(cache.Pieces(records)), Whole(records));
    EXPECT_EQ(cache.LastRewritten(), 0u);

    // Each kind of change a record sees in play is noticed without being reported.
    const std::function<void(std::vector<LevelInfoToSave>&)> changes[] = {
        [](auto& r) { r[4].starCount = 2; },
        [](auto& r) { r[1].remainTileList.pop_back(); },
        [](auto& r) { r[2].boxedTileList.push_back(r[2].totalTileList[0]); },
        [](auto& r) { r[0].remainTileList[0].curPos.y = std::nextafter(r[0].remainTileList[0].curPos.y, 0.0f); },
        [](auto& r) { r[3].totalTileList[2].tileSpriteName += "x"; },
        [](auto& r) { r[3].totalTileList[2].uperFloorTileList.push_back(4); },
        [](auto& r) { r[1].remainTileList[1].isAddToTileWithNoUperList ^= true; },
        [](auto& r) { r.push_back(SaveFolderFixture::MakeLevel(6, 3)); },
    };
    for (size_t c = 0; c < std::size(changes); ++c) {
        changes[c](records);
        EXPECT_EQ(LevelJsonCache::Join(cache.Pieces(records)), Whole(records)) << c;
        EXPECT_EQ(cache.LastRewritten(), 1u) << c;
    }
}

TEST_F(SaveFileWriterTest, AWriteComesBackAsAnOutcomeWithTheKeysItCarries) {
    std::vector<LevelInfoToSave> records{MakeLevel(1, 9), MakeLevel(2, 12)};
    platform::Files::CreateDirectories(Folder() / "Save");
    SaveFileWriter writer;
    writer.Submit(records, SavePath(), SaveKey::kDefault, AppConstKeys::Values{int32_t{5}});
    writer.Wait();
    auto outcomes = writer.TakeOutcomes();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].written);
    EXPECT_EQ(outcomes[0].path, SavePath());
    ASSERT_TRUE(outcomes[0].keys.has_value());
    EXPECT_EQ(std::get<int32_t>(outcomes[0].keys->at(0)), 5);
    EXPECT_EQ(OpenFile(SavePath()), Whole(records));
    EXPECT_TRUE(writer.TakeOutcomes().empty());
}

TEST_F(SaveFileWriterTest, AFailedWriteSaysWhyAndSavesInHandFinishBeforeTheWriterGoes) {
    std::vector<LevelInfoToSave> records{MakeLevel(1, 3)};
    const std::string nowhere = (Folder() / "no-such-folder" / "GameData.sav").string();
    platform::Files::CreateDirectories(Folder() / "Save");
    {
        SaveFileWriter writer;
        writer.Submit(records, nowhere, SaveKey::kDefault, std::nullopt);
        records.push_back(MakeLevel(2, 3));
        writer.Submit(records, SavePath(), SaveKey::kDefault, std::nullopt);  // waits for the first
        auto outcomes = writer.TakeOutcomes();
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_FALSE(outcomes[0].written);
        EXPECT_NE(outcomes[0].error.find("no-such-folder"), std::string::npos);
    }
    EXPECT_EQ(OpenFile(SavePath()), Whole(records));
}

// The first save after a start writes the unchanged records from the file just read: none
// of them is formatted again, and the file holds what writing them all anew would.
TEST_F(SaveFileWriterTest, TheFirstSaveAfterALoadFormatsOnlyWhatChanged) {
    std::vector<LevelInfoToSave> written;
    for (int l = 1; l <= 30; ++l) written.push_back(MakeLevel(l, 3 + l % 7));
    WriteFile(SavePath(), Whole(written));

    SaveDocument document = Save::LoadPlayerDocument(SavePath());
    ASSERT_TRUE(document.save.has_value());
    std::vector<LevelInfoToSave> records = std::move(document.save->playerCompleteLevel);
    ASSERT_EQ(document.levels.size(), 30u);
    SaveFileWriter writer;
    writer.cache().Seed(document, records.size());
    document = SaveDocument{};

    records[29].remainTileList.pop_back();
    records[3].starCount = 2;
    writer.Submit(records, SavePath(), SaveKey::kDefault, std::nullopt);
    EXPECT_EQ(writer.cache().LastRewritten(), 2u);
    writer.Wait();
    EXPECT_EQ(OpenFile(SavePath()), Whole(records));
}

// A file another program wrote in its own spelling (spaces, numbers written longer) still
// reads record by record, and the next save holds our writer's form of it.
TEST_F(SaveFileWriterTest, AFileInAnotherSpellingIsWrittenBackInOurs) {
    std::vector<LevelInfoToSave> written{MakeLevel(1, 4), MakeLevel(2, 5), MakeLevel(3, 2)};
    std::string json = Whole(written);
    const std::string ours = json;
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"\"starCount\":-1", "\"starCount\" : -1"},
                                   {"\"z\":0.0}", "\"z\":0.000e+0}"}}) {
        for (size_t at = json.find(from); at != std::string::npos; at = json.find(from, at + to.size()))
            json.replace(at, from.size(), to);
    }
    ASSERT_NE(json, ours);
    WriteFile(SavePath(), json);

    SaveDocument document = Save::LoadPlayerDocument(SavePath());
    ASSERT_EQ(document.levels.size(), 3u);
    std::vector<LevelInfoToSave> records = std::move(document.save->playerCompleteLevel);
    SaveFileWriter writer;
    writer.cache().Seed(document, records.size());
    writer.Submit(records, SavePath(), SaveKey::kDefault, std::nullopt);
    EXPECT_EQ(writer.cache().LastRewritten(), 0u);
    writer.Wait();
    EXPECT_EQ(OpenFile(SavePath()), ours);
}

// The browser build has no threads: the write is done before Submit returns, in order,
// and its outcome is waiting for the frame exactly as a thread's would be.
TEST_F(SaveFileWriterTest, WithoutAThreadEachWriteIsDoneInsideSubmitInOrder) {
    std::vector<LevelInfoToSave> records{MakeLevel(1, 3)};
    const std::string nowhere = (Folder() / "no-such-folder" / "GameData.sav").string();
    platform::Files::CreateDirectories(Folder() / "Save");
    SaveFileWriter writer(false);
    writer.Submit(records, nowhere, SaveKey::kDefault, std::nullopt);
    records.push_back(MakeLevel(2, 3));
    writer.Submit(records, SavePath(), SaveKey::kDefault, AppConstKeys::Values{int32_t{7}});
    EXPECT_FALSE(writer.Busy());
    EXPECT_EQ(OpenFile(SavePath()), Whole(records));
    auto outcomes = writer.TakeOutcomes();
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_FALSE(outcomes[0].written);
    EXPECT_TRUE(outcomes[1].written);
    ASSERT_TRUE(outcomes[1].keys.has_value());
    EXPECT_EQ(std::get<int32_t>(outcomes[1].keys->at(0)), 7);
    writer.Wait();  // returns at once: nothing is ever in hand
}

}  // namespace
