// The background save: the kept JSON of unchanged records gives the same bytes as writing
// everything anew, and each write's outcome comes back to the frame.
#include "persistence/SaveFileWriter.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <future>

#include "FirstWriteHeld.h"
#include "SaveFolderFixture.h"
#include "persistence/Save.h"
#include "persistence/SaveDocumentReader.h"
#include "platform/data/Base64Aes.h"
#include "platform/data/Files.h"
#include "platform/data/Json.h"

namespace {

using tilestack_test::SaveFolderFixture;

using tilestack_test::FirstWriteHeld;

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

// The writer makes the document a part at a time; the parts, whatever their size, join to
// the document, and each piece's place in it is where its text stands.
TEST_F(SaveFileWriterTest, TheDocumentMadeInPartsIsTheDocument) {
    std::vector<LevelInfoToSave> records;
    for (int l = 1; l <= 7; ++l) records.push_back(MakeLevel(l, 2 + l));
    LevelJsonCache cache;
    const auto pieces = cache.Pieces(records);
    const std::string whole = Whole(records);
    for (size_t partBytes : {size_t{1}, size_t{700}, size_t{5000}, whole.size()}) {
        std::string joined;
        std::vector<size_t> offsets;
        size_t parts = 0;
        const size_t size = LevelJsonCache::JoinInParts(pieces, partBytes, offsets, [&](std::string_view part) {
            joined.append(part);
            ++parts;
        });
        EXPECT_EQ(joined, whole) << partBytes;
        EXPECT_EQ(size, whole.size());
        if (partBytes == 1) {
            EXPECT_EQ(parts, records.size());
        }
        for (size_t i = 0; i < records.size(); ++i)
            EXPECT_EQ(whole.substr(offsets[i], pieces[i]->Size()), platform::ToJson(records[i])) << partBytes << " " << i;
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
        writer.Wait();
        auto outcomes = writer.TakeOutcomes();
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_FALSE(outcomes[0].written);
        EXPECT_NE(outcomes[0].error.find("no-such-folder"), std::string::npos);
        records.push_back(MakeLevel(2, 3));
        writer.Submit(records, SavePath(), SaveKey::kDefault, std::nullopt);  // still in hand as the writer goes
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

// A disk slower than the saves come never holds the frame up: while one write is in hand,
// saves asked for return at once, the newest takes the turn of the one waiting (and its keys,
// having none of its own), and the file ends with the newest records.
TEST_F(SaveFileWriterTest, SavesAskedForDuringAWriteNeverWaitAndTheNewestTakesTheTurn) {
    platform::Files::CreateDirectories(Folder() / "Save");
    FirstWriteHeld held;
    std::vector<LevelInfoToSave> records{MakeLevel(1, 4)};
    SaveFileWriter writer;
    writer.Submit(records, SavePath(), SaveKey::kDefault, AppConstKeys::Values{int32_t{1}});
    held.WaitUntilHeld();
    records.push_back(MakeLevel(2, 5));
    writer.Submit(records, SavePath(), SaveKey::kDefault, AppConstKeys::Values{int32_t{2}});
    records[1].remainTileList.pop_back();
    writer.Submit(records, SavePath(), SaveKey::kDefault, std::nullopt);
    EXPECT_TRUE(writer.Busy());
    EXPECT_TRUE(writer.TakeOutcomes().empty());
    held.Release();
    writer.Wait();

    const auto outcomes = writer.TakeOutcomes();
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_TRUE(outcomes[0].written);
    EXPECT_EQ(outcomes[0].savesWithKeys, 1);
    ASSERT_TRUE(outcomes[1].written);
    EXPECT_EQ(outcomes[1].savesWithKeys, 1) << "the save that lost its turn had keys; the one that took it had none";
    ASSERT_TRUE(outcomes[1].keys.has_value());
    EXPECT_EQ(std::get<int32_t>(outcomes[1].keys->at(0)), 2);
    EXPECT_EQ(OpenFile(SavePath()), Whole(records));
}

// A save more than a level ahead of the write in hand is the one case that waits: it goes
// once a write at most a level behind it has started, so the file is never several levels
// ahead of the stored progress when the program is stopped.
TEST_F(SaveFileWriterTest, ASaveMoreThanALevelAheadOfTheWriteInHandWaitsForANearerOne) {
    platform::Files::CreateDirectories(Folder() / "Save");
    FirstWriteHeld held;
    std::vector<LevelInfoToSave> records{MakeLevel(1, 4)};
    SaveFileWriter writer;
    writer.Submit(records, SavePath(), SaveKey::kDefault, std::nullopt);
    held.WaitUntilHeld();
    EXPECT_FALSE(writer.WaitForAWriteOf(1)) << "the write in hand holds one record: no wait";
    records.push_back(MakeLevel(2, 4));
    writer.Submit(records, SavePath(), SaveKey::kDefault, std::nullopt);
    auto waiting = std::async(std::launch::async, [&] { return writer.WaitForAWriteOf(2); });
    EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout)
        << "returned while only a write of one record was in hand";
    held.Release();
    EXPECT_TRUE(waiting.get());
    writer.Wait();
    EXPECT_EQ(OpenFile(SavePath()), Whole(records));
}

// After a load no record's text stays in memory: unchanged records are read back from the
// file, first the one read at start, then each one written since, and every save, with
// changes or without, holds the bytes that writing all records anew gives.
TEST_F(SaveFileWriterTest, SavesAfterALoadWithAndWithoutChangesHoldTheSameBytesAsAFullWrite) {
    std::vector<LevelInfoToSave> written;
    for (int l = 1; l <= 40; ++l) written.push_back(MakeLevel(l, 2 + l % 9));
    WriteFile(SavePath(), Whole(written));
    SaveDocument document = Save::LoadPlayerDocument(SavePath());
    std::vector<LevelInfoToSave> records = std::move(document.save->playerCompleteLevel);
    SaveFileWriter writer;
    writer.cache().Seed(document, records.size());
    document = SaveDocument{};

    const std::function<void(std::vector<LevelInfoToSave>&)> steps[] = {
        [](auto&) {},
        [](auto& r) { r[39].remainTileList.pop_back(); },
        [](auto&) {},
        [](auto& r) { r[0].starCount = 3; },  // the first record grows: every later one moves
        [](auto& r) { r[20].boxedTileList.clear(); },
        [](auto& r) { r.push_back(SaveFolderFixture::MakeLevel(41, 7)); },
        [](auto&) {},
    };
    for (size_t k = 0; k < std::size(steps); ++k) {
        steps[k](records);
        writer.Submit(records, SavePath(), SaveKey::kDefault, std::nullopt);
        writer.Wait();
        for (const auto& outcome : writer.TakeOutcomes()) EXPECT_TRUE(outcome.written) << k << ": " << outcome.error;
        EXPECT_EQ(OpenFile(SavePath()), Whole(records)) << k;
        for (const auto& piece : writer.cache().Pieces(records)) EXPECT_FALSE(piece->InMemory()) << k;
        EXPECT_EQ(writer.cache().LastRewritten(), 0u) << k;
    }
}

// Each write after the first keeps the file's text up to the 48-byte group where the
// document first changed and seals only the rest; whatever changed, and wherever, the file
// is byte for byte the one a single full seal of the whole document makes.
TEST_F(SaveFileWriterTest, AWriteKeepsTheTextBeforeTheFirstChangeAndIsTheFullSealByteForByte) {
    std::vector<LevelInfoToSave> records;
    for (int l = 1; l <= 30; ++l) records.push_back(MakeLevel(l, 3 + l % 7));
    platform::Files::CreateDirectories(Folder() / "Save");
    SaveFileWriter writer;
    struct Step {
        const char* what;
        std::function<void(std::vector<LevelInfoToSave>&)> change;
        bool keepsMost;  // the change lies in the last records
    };
    const Step steps[] = {
        {"the first write", [](auto&) {}, false},
        {"nothing changed", [](auto&) {}, true},
        {"the level in play moved", [](auto& r) { r.back().remainTileList.pop_back(); }, true},
        {"a level won", [](auto& r) { r.push_back(SaveFolderFixture::MakeLevel(31, 6)); }, true},
        {"two levels at once", [](auto& r) { r.push_back(SaveFolderFixture::MakeLevel(32, 4)); r.push_back(SaveFolderFixture::MakeLevel(33, 9)); }, true},
        {"a record in the middle", [](auto& r) { r[14].starCount = 1; }, false},
        {"the first record grew", [](auto& r) { r[0].boxedTileList.push_back(r[0].totalTileList[0]); }, false},
        {"the last level dropped", [](auto& r) { r.pop_back(); }, true},
        {"every level dropped", [](auto& r) { r.clear(); }, false},
        {"one level again", [](auto& r) { r.push_back(SaveFolderFixture::MakeLevel(1, 5)); }, false},
    };
    for (const Step& step : steps) {
        step.change(records);
        writer.Submit(records, SavePath(), SaveKey::kDefault, std::nullopt);
        writer.Wait();
        const auto outcomes = writer.TakeOutcomes();
        ASSERT_EQ(outcomes.size(), 1u) << step.what;
        ASSERT_TRUE(outcomes[0].written) << step.what << ": " << outcomes[0].error;
        const std::string whole = Whole(records);
        EXPECT_EQ(platform::Files::ReadAll(SavePath()), platform::Crypto::SealBase64Aes(whole, SaveKey::kDefault))
            << step.what;
        EXPECT_EQ(outcomes[0].keptBytes % 48, 0u) << step.what;
        EXPECT_LE(outcomes[0].keptBytes, whole.size()) << step.what;
        if (step.keepsMost) {
            EXPECT_GE(outcomes[0].keptBytes, whole.size() / 2) << step.what;
        }
    }
}

// A save file changed in place by something else while the game runs no longer holds the
// texts the writer would copy: that save fails and says so, the file is left as it is, and
// the next save formats every record anew, so nothing of the player's is written wrong.
TEST_F(SaveFileWriterTest, AFileChangedUnderTheGameFailsOneSaveAndTheNextFormatsEverything) {
    for (const bool fromALoad : {false, true}) {
        SCOPED_TRACE(fromALoad ? "texts from the file read at start" : "texts from the file last written");
        std::vector<LevelInfoToSave> records;
        for (int l = 1; l <= 6; ++l) records.push_back(MakeLevel(l, 5));
        platform::Files::CreateDirectories(Folder() / "Save");
        SaveFileWriter writer;
        if (fromALoad) {
            WriteFile(SavePath(), Whole(records));
            SaveDocument document = Save::LoadPlayerDocument(SavePath());
            records = std::move(document.save->playerCompleteLevel);
            writer.cache().Seed(document, records.size());
        } else {
            writer.Submit(records, SavePath(), SaveKey::kDefault, std::nullopt);
            writer.Wait();
            ASSERT_TRUE(writer.TakeOutcomes().at(0).written);
        }

        const std::string damaged(64, 'Q');  // in place: the open file sees it
        const int fd = ::open(SavePath().c_str(), O_WRONLY);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::pwrite(fd, damaged.data(), damaged.size(), 256), static_cast<ssize_t>(damaged.size()));
        ::close(fd);
        const std::string before = platform::Files::ReadAll(SavePath());

        records[5].starCount = 1;
        writer.Submit(records, SavePath(), SaveKey::kDefault, std::nullopt);
        writer.Wait();
        auto outcomes = writer.TakeOutcomes();
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_FALSE(outcomes[0].written);
        EXPECT_TRUE(outcomes[0].textsLost);
        EXPECT_NE(outcomes[0].error.find("changed"), std::string::npos) << outcomes[0].error;
        EXPECT_EQ(platform::Files::ReadAll(SavePath()), before);

        writer.Submit(records, SavePath(), SaveKey::kDefault, std::nullopt);
        EXPECT_EQ(writer.cache().LastRewritten(), records.size());
        writer.Wait();
        EXPECT_TRUE(writer.TakeOutcomes().at(0).written);
        EXPECT_EQ(OpenFile(SavePath()), Whole(records));
    }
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
