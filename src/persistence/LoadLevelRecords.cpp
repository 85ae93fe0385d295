// Reading the level records when the game controller starts. Only the data folder's own
// save file (Save/GameData.sav) is ever read, kept aside or written: the path in the stored
// settings is a note of where the last save went, and a note that is empty, stale (the
// folder was moved) or names another file must neither hide the real save from the game
// (the next save would write over it unread) nor point the game at a file of someone else.
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "board/GameLogic.h"
#include "persistence/AppConst.h"
#include "persistence/LevelRecords.h"
#include "persistence/PeriodicSave.h"
#include "persistence/RunChanges.h"
#include "persistence/Save.h"
#include "persistence/SaveDocumentReader.h"
#include "persistence/SaveFileWriter.h"
#include "persistence/SaveKey.h"
#include "persistence/SaveNotice.h"
#include "platform/data/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Memory.h"
#include "platform/data/Settings.h"

namespace {

// A save of 10^6 tiles is a few hundred megabytes; a file far past any played game is
// damage or a trap, and reading it would take the memory of the device.
constexpr std::uintmax_t kMostSaveBytes = 256u * 1024 * 1024;
constexpr size_t kMostLevelRecords = 100000;

bool IsOwnSaveFile(const std::string& stored, const std::string& own) {
    if (stored.empty()) return false;
    return std::filesystem::path(stored).lexically_normal() == std::filesystem::path(own).lexically_normal();
}

// Keeps an unreadable save file out of the next save's way; the player's history in it
// may still be recovered by hand.
void KeepUnreadableAside(SaveFileWriter& writer, const std::string& path, const std::string& reason) {
    try {
        const auto aside = platform::Files::KeepAside(path, "unreadable");
        platform::Log::Error("save file " + path + " cannot be read (" + reason + "); kept it as " + aside.string() +
                             " and started with no level records");
        SaveNotice::PostKeptAside("save file");
    } catch (const std::exception& e) {
        writer.RefuseToReplace(path);
        platform::Log::Error("save file " + path + " cannot be read (" + reason + ") nor kept aside (" + e.what() +
                             "); started with no level records and will not write over it");
        SaveNotice::PostKeptAside("save file");
    }
}

// The save file is renamed into place on the writer thread and the stored keys follow a
// frame or more later, so a program killed in between leaves a file a save ahead of the
// keys: it holds the records of levels started after the stored newest one. Resumed as it
// is, the last of them would be played as the level in play while the progress store still
// names an older one, and winning it would not count. Those levels were started within the
// last save's interval, which a stop may always lose, so their records go and the game goes
// on from the stored progress, as if the stop had come just before that save.
void DropRecordsPastTheStoredProgress(std::vector<LevelInfoToSave>& records) {
    const int32_t newest = AppConst::PlayerCompleteLevel;
    size_t keep = records.size();
    while (keep > 0 && records[keep - 1].levelId > newest) --keep;
    if (keep == records.size()) return;
    const std::string level = std::to_string(newest);
    platform::Log::Error("save file holds " + std::to_string(records.size() - keep) +
                         " level record(s) past the stored progress, which ends at level " + level +
                         " (the program stopped before the keys of its last save were stored); the records after level " +
                         level + " are dropped");
    records.resize(keep);
}

// Makes the stored newest level agree with the records. `keysOfThisSave`: the stored
// settings named this very file, so their progress belongs to it.
void SettleProgress(std::vector<LevelInfoToSave>& records, bool keysOfThisSave) {
    const int32_t newest = LevelRecords::NewestLevel(records);
    if (AppConst::PlayerCompleteLevel < 1) {
        // A stored level below 1 cannot be played; the history is the player's and stays.
        const int32_t next = newest < INT32_MAX ? newest + 1 : newest;
        platform::Log::Error("stored PlayerCompleteLevel " + std::to_string(AppConst::PlayerCompleteLevel) +
                             " is below 1; the newest level becomes " + std::to_string(next) + " and all " +
                             std::to_string(records.size()) + " level records are kept");
        AppConst::PlayerCompleteLevel = next;
        return;
    }
    if (newest <= AppConst::PlayerCompleteLevel) return;
    if (keysOfThisSave) {
        DropRecordsPastTheStoredProgress(records);
        return;
    }
    // The stored settings were lost or belong to another place: the save file is the
    // only account of how far the player got.
    platform::Log::Error("stored PlayerCompleteLevel " + std::to_string(AppConst::PlayerCompleteLevel) +
                         " is behind the save file, whose newest level is " + std::to_string(newest) +
                         "; the newest level becomes " + std::to_string(newest));
    AppConst::PlayerCompleteLevel = newest;
}

// The records' texts stay in `document`, for the first save to write unchanged ones from.
std::optional<std::vector<LevelInfoToSave>> ReadRecords(const std::string& path, std::string& reason,
                                                        SaveDocument& document) {
    std::error_code ec;
    const std::uintmax_t bytes = std::filesystem::file_size(path, ec);
    if (!ec && bytes > kMostSaveBytes) {
        reason = "it is " + std::to_string(bytes) + " bytes, past the " + std::to_string(kMostSaveBytes) +
                 " a save file can sanely hold";
        return std::nullopt;
    }
    try {
        document = Save::LoadPlayerDocument(path);
        std::optional<Save>& save = document.save;
        if (!save) {
            reason = "the document is null";
            return std::nullopt;
        }
        if (save->playerCompleteLevel.size() > kMostLevelRecords) {
            reason = "it holds " + std::to_string(save->playerCompleteLevel.size()) + " level records, past the " +
                     std::to_string(kMostLevelRecords) + " a save file can sanely hold";
            return std::nullopt;
        }
        return std::move(save->playerCompleteLevel);
    } catch (const std::exception& e) {
        reason = e.what();
        return std::nullopt;
    }
}

}  // namespace

void GameLogic::LoadLevelRecords() {
    SaveFileWriter& writer = SaveWriterOf(*this);
    writer.cache().Clear();
    runChanges = std::make_shared<RunChanges>();
    struct RememberAtEnd {
        GameLogic& logic;
        ~RememberAtEnd() { logic.runChanges->Remember(logic.completeLevelList); }
    } remember{*this};

    if (!platform::Files::HasDataFolder()) return;  // no place of the player's to read
    if (platform::Settings::Shared().KeptAside()) SaveNotice::PostKeptAside("settings file");
    // Asked at every start, so a refused key is reported before any save is tried.
    if (!SaveKey::Load()) return;
    const std::string own = Save::SaveFilePath();
    const std::string stored = AppConst::PlayerCompleteLevelData;
    const bool keysOfThisSave = IsOwnSaveFile(stored, own);
    if (!stored.empty() && !keysOfThisSave)
        platform::Log::Error("the stored save path " + stored + " is not this data folder's save file " + own +
                             "; it is neither read nor written, the data folder's own is used");
    platform::Files::RemoveStaleTemporaries(own);  // left by a stop in the middle of a write
    if (!platform::Files::Exists(own)) {
        if (keysOfThisSave)
            platform::Log::Error("save file " + own + " named in the stored settings is missing; started with no level records");
        SettleProgress(completeLevelList, keysOfThisSave);
        return;
    }
    std::string reason;
    SaveDocument document;
    std::optional<std::vector<LevelInfoToSave>> records = ReadRecords(own, reason, document);
    if (!records) {
        KeepUnreadableAside(writer, own, reason);
        SettleProgress(completeLevelList, keysOfThisSave);
        return;
    }
    if (!keysOfThisSave)
        platform::Log::Info("save file " + own + " read although the stored settings did not name it; the stored path is mended");
    LevelRecords::Tidy(*records);
    completeLevelList = std::move(*records);
    AppConst::PlayerCompleteLevelData = own;
    SettleProgress(completeLevelList, keysOfThisSave);
    // Records tidied or dropped above no longer match their fingerprints and are formatted
    // anew by the first save; the others are written from their text in this file.
    writer.cache().Seed(document, completeLevelList.size());
    document = SaveDocument{};
    platform::Memory::ReturnFreeMemory();  // the reader's working memory
}
