// The periodic save's gate and timer, the keys that follow only a good write, the save run
// once when the game closes, and a game that starts whatever the save file holds.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <optional>
#include <string_view>
#include <thread>

#include "FirstWriteHeld.h"
#include "GameSession.h"
#include "SaveFolderFixture.h"
#include "persistence/Save.h"
#include "persistence/SaveFileWriter.h"
#include "platform/data/Json.h"
#include "platform/core/LogCapture.h"

namespace {

using tilestack_test::GameSession;

// Sessions are started over a save folder, and the tests check when the save file and the stored
// keys are written and what a later start makes of them. Saving needs the gate isCanSaveData; the
// timer, a direct SaveData or the closing of the game then sets it off. The file is written on
// another thread, so tests call FinishPendingSaves before looking, except after a close, which
// waits by itself. Start is called by the test and not by SetUp, so that files, settings or the
// key can be prepared first.
class PeriodicSaveTest : public tilestack_test::SaveFolderFixture {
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
    bool Saved() {
        // Without this wait the answer would depend on how far the writer thread has got.
        FinishPendingSaves(*logic);
        return platform::Files::Exists(SavePath());
    }
    std::string StoredPath() const {
        // Reads the stored key, not the live AppConst value. The default tells a key that was
        // never written from one that holds an empty path.
        return platform::Settings::Shared().GetString("AppConst.PlayerCompleteLevelData", "<none>");
    }
    std::string WholeJson() {
        Save save;
        // Built from the records as they are now, so a comparison with the file holds only while
        // nothing has changed since the save.
        save.playerCompleteLevel = logic->completeLevelList;
        return platform::ToJson(save);
    }

    std::optional<GameSession> session;
    GameLogic* logic = nullptr;
};

TEST_F(PeriodicSaveTest, OnAFreshInstallNothingIsReadAndTheRecordsAreEmpty) {
    platform::LogCapture log;
    Start();
    EXPECT_TRUE(logic->completeLevelList.empty());
    EXPECT_EQ(AppConst::PlayerCompleteLevelData, "");
    EXPECT_FALSE(log.HasPrefix("save file"));
}

TEST_F(PeriodicSaveTest, NoSaveWhileNothingChangedThenOneEveryTenSeconds) {
    Start();
    // Thirty seconds pass the ten-second limit three times over, but the gate is closed. The timer
    // is not reset and keeps on counting.
    for (int i = 0; i < 30; ++i) session->Frame(1.0f);
    EXPECT_FALSE(Saved());
    EXPECT_GE(logic->saveTimer, 30.0f);

    logic->CreateNewGame();
    logic->isCanSaveData = true;
    // The timer is already past ten, so the first frame with an open gate saves at once instead of
    // waiting another ten seconds.
    session->Frame();
    EXPECT_TRUE(Saved());
    EXPECT_LT(logic->saveTimer, 1.0f);
    EXPECT_EQ(AppConst::PlayerCompleteLevelData, SavePath());
    EXPECT_EQ(StoredPath(), SavePath());
    // The default is -5 so that a missing key cannot pass for level 1.
    EXPECT_EQ(platform::Settings::Shared().GetInt("AppConst.PlayerCompleteLevel", -5), 1);
    EXPECT_EQ(OpenFile(SavePath()), WholeJson());
}

TEST_F(PeriodicSaveTest, ATimerReachingExactlyTenSavesInThatFrame) {
    Start();
    logic->isCanSaveData = true;
    // 9, 0.75 and 0.25 are exact in binary, so the sum is exactly 9.75 and then 10. That makes the
    // exact comparisons valid and shows that ten itself is enough to save.
    logic->saveTimer = 9.0f;
    session->Frame(0.75f);
    EXPECT_FALSE(Saved());
    EXPECT_EQ(logic->saveTimer, 9.75f);
    session->Frame(0.25f);
    EXPECT_EQ(logic->saveTimer, 0.0f);
    EXPECT_TRUE(Saved());
}

TEST_F(PeriodicSaveTest, EverySaveHoldsTheSameBytesAsWritingAllRecordsAnew) {
    Start();
    logic->isCanSaveData = true;
    logic->CreateNewGame();
    AppConst::PlayerCompleteLevel = 2;
    logic->CreateNewGame();
    for (int round = 0; round < 3; ++round) {
        session->TakeDifferentFaces(1);
        // Changes the record of level 1 while level 2 is being played. A save that refreshed just
        // the current level would write old stars here.
        if (round == 1) logic->completeLevelList[0].starCount = 3;
        logic->SaveData();
        FinishPendingSaves(*logic);
        EXPECT_EQ(OpenFile(SavePath()), WholeJson()) << round;
    }
}

TEST_F(PeriodicSaveTest, TheKeysAreWrittenOnlyAfterTheFileIsWritten) {
    Start();
    logic->isCanSaveData = true;
    AppConst::TotalCurrencyCount = 40;
    // The file's place is taken by a folder: the write fails on the writer thread.
    platform::Files::CreateDirectories(SavePath() + "/in-the-way");
    platform::LogCapture log;
    logic->SaveData();
    // The outcome of the write is known only after this wait, so the log and the keys are checked
    // behind it.
    FinishPendingSaves(*logic);
    EXPECT_TRUE(log.HasPrefix("save file " + SavePath() + " not written ("));
    // If the keys went ahead of the file, a later start would find progress that no save file
    // backs up.
    EXPECT_FALSE(platform::Settings::Shared().HasKey("AppConst.TotalCurrencyCount"));
    EXPECT_EQ(AppConst::PlayerCompleteLevelData, "");

    std::filesystem::remove_all(SavePath());
    // The failed attempt must not block the next one. With the folder gone, the same call writes
    // the file and then the keys.
    logic->SaveData();
    FinishPendingSaves(*logic);
    EXPECT_EQ(platform::Settings::Shared().GetInt("AppConst.TotalCurrencyCount", 0), 40);
}

TEST_F(PeriodicSaveTest, ClosingTheGameSavesOnceWhenTheGateIsOpen) {
    Start();
    // The gate is still closed, so this close must not leave a file.
    session->engine().NotifyClosing();
    EXPECT_FALSE(platform::Files::Exists(SavePath()));

    logic->CreateNewGame();
    logic->isCanSaveData = true;
    AppConst::HintCount = 6;
    session->TakeDifferentFaces(2);
    session->engine().NotifyClosing();
    // Written and flushed within the close: nothing later may run.
    EXPECT_EQ(OpenFile(SavePath()), WholeJson());
    // Nothing saved the two taken tiles before, so the close itself must have put them in the
    // snapshot.
    EXPECT_EQ(logic->completeLevelList[0].boxedTileList.size(), 2u);
    // A second Settings object reads the file from disk. The shared one would give its values from
    // memory even if they had not been flushed.
    platform::Settings reread;
    reread.Open(Folder() / "settings.json");
    EXPECT_EQ(reread.GetInt("AppConst.HintCount", 0), 6);
    EXPECT_EQ(reread.GetString("AppConst.PlayerCompleteLevelData", ""), SavePath());
}

size_t LinesStartingWith(const platform::LogCapture& log, std::string_view prefix) {
    size_t n = 0;
    for (const auto& line : log.Lines()) n += line.text.rfind(prefix, 0) == 0;
    return n;
}

// A disk slower than the saves come (or a game far faster than real time) never holds play
// up: saves asked for while a write is in hand return at once and are taken by the first
// frame after it, with the state of that frame, and each ask is answered by a stored line.
TEST_F(PeriodicSaveTest, SavesAskedForDuringAWriteAreTakenAfterItWithTheNewestState) {
    Start();
    logic->isCanSaveData = true;
    logic->CreateNewGame();
    tilestack_test::FirstWriteHeld held;
    platform::LogCapture log;
    AppConst::HintCount = 3;
    logic->SaveData();
    held.WaitUntilHeld();
    const std::string firstState = WholeJson();

    session->TakeDifferentFaces(1);
    AppConst::HintCount = 4;
    logic->SaveData();
    session->TakeDifferentFaces(1);
    logic->SaveData();
    EXPECT_EQ(LinesStartingWith(log, "periodic save at game time "), 3u) << "every save asked for is said";
    EXPECT_EQ(logic->saveFileWriter->Deferred(), 2);
    EXPECT_FALSE(platform::Files::Exists(SavePath())) << "the first write is still in hand";

    session->TakeDifferentFaces(1);  // frames while the write is in hand take nothing
    EXPECT_EQ(logic->saveFileWriter->Deferred(), 2);
    AppConst::HintCount = 5;
    held.Release();
    logic->saveFileWriter->Wait();
    EXPECT_EQ(OpenFile(SavePath()), firstState);

    session->Frame();  // stores the first write's keys, then takes the save for the two asked
    EXPECT_EQ(platform::Settings::Shared().GetInt("AppConst.HintCount", 0), 3);
    EXPECT_EQ(logic->saveFileWriter->Deferred(), 0);
    EXPECT_EQ(LinesStartingWith(log, "periodic save at game time "), 4u);
    FinishPendingSaves(*logic);
    EXPECT_EQ(OpenFile(SavePath()), WholeJson()) << "the save taken after the write holds the newest board";
    EXPECT_NE(WholeJson(), firstState);
    EXPECT_EQ(platform::Settings::Shared().GetInt("AppConst.HintCount", 0), 5);
    EXPECT_EQ(LinesStartingWith(log, "periodic save stored: "), 4u) << "one stored line for each save asked for";
}

// A game far faster than real time asks for saves of the same levels faster than whole
// files can go to the disk: one asked for just after a write is counted until the disk has
// had as long as that write took, then taken with the newest state; a save holding a level
// more is handed over at once all the same, and the close takes what was counted.
TEST_F(PeriodicSaveTest, ASaveJustAfterAWriteWaitsUntilTheDiskHasRestedAsLongAsTheWriteTook) {
    using namespace std::chrono_literals;
    Start();
    logic->isCanSaveData = true;
    logic->CreateNewGame();
    {
        tilestack_test::FirstWriteHeld held;
        logic->SaveData();
        held.WaitUntilHeld();
        std::this_thread::sleep_for(300ms);  // a write of 300 ms
        held.Release();
        logic->saveFileWriter->Wait();
    }
    session->Frame();
    session->TakeDifferentFaces(1);
    logic->SaveData();
    EXPECT_EQ(logic->saveFileWriter->Deferred(), 1) << "asked for before the disk rested";
    session->Frame();
    EXPECT_EQ(logic->saveFileWriter->Deferred(), 1);
    // The rest lasts as long as the write took: the 300 ms held and the write itself (an
    // fsync can take a while on a busy disk), so the frames look until it is over.
    const auto asked = std::chrono::steady_clock::now();
    while (logic->saveFileWriter->Deferred() != 0 && std::chrono::steady_clock::now() - asked < 5s) {
        std::this_thread::sleep_for(20ms);
        session->Frame();
    }
    EXPECT_EQ(logic->saveFileWriter->Deferred(), 0) << "rested as long as the write took";
    EXPECT_GE(std::chrono::steady_clock::now() - asked, 250ms) << "taken before the disk had rested";
    logic->saveFileWriter->Wait();
    EXPECT_EQ(OpenFile(SavePath()), WholeJson());

    session->TakeDifferentFaces(1);
    logic->SaveData();
    EXPECT_EQ(logic->saveFileWriter->Deferred(), 1);
    FinishPendingSaves(*logic);
    EXPECT_EQ(OpenFile(SavePath()), WholeJson()) << "the close takes the save counted";
    EXPECT_EQ(logic->saveFileWriter->Deferred(), 0);
}

// The close waits for the write in hand and then saves the newest state, even when the save
// it asks for comes while a write is in hand.
TEST_F(PeriodicSaveTest, ClosingDuringAWriteWaitsForItAndSavesTheNewestState) {
    Start();
    logic->isCanSaveData = true;
    logic->CreateNewGame();
    {
        tilestack_test::FirstWriteHeld held;
        logic->SaveData();
        held.WaitUntilHeld();
        session->TakeDifferentFaces(2);
        AppConst::HintCount = 7;
        auto closing = std::async(std::launch::async, [&] { session->engine().NotifyClosing(); });
        EXPECT_EQ(closing.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout)
            << "the close returned with a write still in hand";
        held.Release();
        closing.get();
    }
    EXPECT_EQ(OpenFile(SavePath()), WholeJson());
    EXPECT_EQ(logic->completeLevelList[0].boxedTileList.size(), 2u);
    platform::Settings reread;
    reread.Open(Folder() / "settings.json");
    EXPECT_EQ(reread.GetInt("AppConst.HintCount", 0), 7);
}

TEST_F(PeriodicSaveTest, AnUnreadableSaveIsKeptAsideAndTheGameStartsEmpty) {
    const std::string good = "{\"playerCompleteLevel\":[]}";
    const std::string cipher = platform::Crypto::Base64Encode(platform::Crypto::AesEcbEncrypt(good, SaveKey::kDefault));
    const std::pair<const char*, std::string> cases[] = {
        {"truncated", cipher.substr(0, 20)},
        {"another key", platform::Crypto::Base64Encode(
                            platform::Crypto::AesEcbEncrypt(good, "abcdefghijklmnopqrstuvwxyz012345"))},
        {"null", platform::Crypto::Base64Encode(platform::Crypto::AesEcbEncrypt("null", SaveKey::kDefault))},
        {"another shape", platform::Crypto::Base64Encode(platform::Crypto::AesEcbEncrypt(
                              "{\"playerCompleteLevel\":[{\"levelId\":\"one\"}]}", SaveKey::kDefault))},
        {"garbage", "\x01\x02 not a save"},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        // The pointer belongs to the session that ends next.
        logic = nullptr;
        session.reset();  // the last round's run closes (and saves) before the file is damaged
        // Also removes the file put aside in the last round, so that exactly one is expected
        // below.
        std::filesystem::remove_all(Folder() / "Save");
        platform::Files::CreateDirectories(Folder() / "Save");
        platform::Files::WriteTruncate(SavePath(), text);
        // Drops what the last run left in the store, so that WriteAll stores defaults and the path
        // alone.
        AppConst::ResetToDefaults();
        AppConst::PlayerCompleteLevelData = SavePath();
        platform::LogCapture log;
        // The stored path reaches the store through the settings, as at a real start.
        platform::Settings::Shared().Open(Folder() / "settings.json");
        AppConstKeys::WriteAll(platform::Settings::Shared());
        platform::Settings::Shared().Flush();
        Start();
        EXPECT_TRUE(logic->completeLevelList.empty());
        EXPECT_TRUE(log.HasPrefix("save file " + SavePath() + " cannot be read ("));

        std::vector<std::filesystem::path> aside;
        for (const auto& entry : std::filesystem::directory_iterator(Folder() / "Save"))
            if (entry.path().filename().string().rfind("GameData.sav.unreadable-", 0) == 0) aside.push_back(entry.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(platform::Files::ReadAll(aside[0]), text);

        logic->isCanSaveData = true;
        logic->CreateNewGame();
        logic->SaveData();
        FinishPendingSaves(*logic);
        // A new save goes to the usual path and must leave the file put aside byte for byte as it
        // was.
        EXPECT_EQ(platform::Files::ReadAll(aside[0]), text);
        EXPECT_EQ(OpenFile(SavePath()), WholeJson());
    }
}

TEST_F(PeriodicSaveTest, AGarbageSettingsFileStartsFromDefaultsAndIsKept) {
    // Written before Start, because the session opens the settings first of all. The bytes are
    // neither valid UTF-8 nor JSON.
    platform::Files::WriteTruncate(Folder() / "settings.json", "\xff{{ garbage");
    platform::LogCapture log;
    Start();
    EXPECT_EQ(AppConst::PlayerCompleteLevel, 1);
    EXPECT_EQ(AppConst::IsNewGame, 1);
    EXPECT_TRUE(log.HasPrefix("settings file "));
    bool kept = false;
    for (const auto& entry : std::filesystem::directory_iterator(Folder()))
        kept = kept || entry.path().filename().string().rfind("settings.json.damaged-", 0) == 0;
    EXPECT_TRUE(kept);
}

TEST_F(PeriodicSaveTest, ARefusedKeyLeavesThePlayersFileAsItIs) {
    Start();
    logic->isCanSaveData = true;
    logic->CreateNewGame();
    logic->SaveData();
    FinishPendingSaves(*logic);
    const std::string before = platform::Files::ReadAll(SavePath());
    // Closing with the gate open saves once more. No record has changed since, so the file keeps
    // the bytes read above.
    session.reset();

    ::setenv(SaveKey::kEnvironmentVariable, "not thirty-two", 1);
    platform::LogCapture log;
    Start();
    EXPECT_TRUE(logic->completeLevelList.empty());
    EXPECT_TRUE(log.HasPrefix("save-file key from the environment variable TILESTACK_SAVE_KEY refused"));
    logic->isCanSaveData = true;
    // The records are empty in this run, so a save that went through would replace the player's
    // levels with nothing. The refused key, 14 characters where 32 are needed, must stop it before
    // the file is touched.
    logic->SaveData();
    FinishPendingSaves(*logic);
    EXPECT_TRUE(log.HasPrefix("periodic save failed: save-file key"));
    EXPECT_EQ(platform::Files::ReadAll(SavePath()), before);
}

}  // namespace

// A stop between the save file's rename and the storing of the keys leaves the file one
// level ahead of the stored progress; the start goes back to the stored level.
TEST_F(PeriodicSaveTest, RecordsPastTheStoredProgressAreDroppedAtStart) {
    Start();
    logic->isCanSaveData = true;
    AppConst::PlayerCompleteLevel = 1;
    logic->CreateNewGame();
    AppConst::PlayerCompleteLevel = 2;
    logic->CreateNewGame();
    logic->SaveData();
    FinishPendingSaves(*logic);
    ASSERT_EQ(logic->completeLevelList.size(), 2u);
    // Must come before the settings are edited, since closing writes the progress of 2 and would
    // overwrite the 1 set below.
    session.reset();
    {
        // The keys as an earlier save left them: progress still at level 1.
        platform::Settings keys;
        keys.Open(Folder() / "settings.json");
        keys.SetInt("AppConst.PlayerCompleteLevel", 1);
        // Checked as fatal, because without the stored 1 the next start would rightly keep both
        // records.
        ASSERT_TRUE(keys.Flush());
    }

    platform::LogCapture log;
    Start();
    EXPECT_EQ(AppConst::PlayerCompleteLevel, 1);
    // The file holds levels 1 and 2 and the stored progress ends at 1, so one record is dropped
    // and level 1 stays.
    ASSERT_EQ(logic->completeLevelList.size(), 1u);
    EXPECT_EQ(logic->completeLevelList[0].levelId, 1);
    EXPECT_TRUE(log.HasPrefix("save file holds 1 level record(s) past the stored progress, which ends at level 1"));
}
