// The periodic save: every 10 seconds of frame time, once play has started, the level in
// play is snapshotted and the save file and the twenty stored keys are written. The file
// is written by SaveFileWriter off the frame; the keys follow when a later frame sees the
// write succeeded, so stored settings never point at a save that is not on disk.
#include "persistence/PeriodicSave.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>

#include "board/GameLogic.h"
#include "persistence/AppConst.h"
#include "persistence/AppConstKeys.h"
#include "persistence/IOHelper.h"
#include "persistence/Save.h"
#include "persistence/SaveDocumentReader.h"
#include "persistence/SaveFileWriter.h"
#include "persistence/SaveKey.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Memory.h"
#include "platform/Settings.h"
#include "platform/Time.h"

namespace {

constexpr float kSaveInterval = 10.0f;

void Finish(const SaveFileWriter::Outcome& outcome) {
    if (!outcome.written) {
        platform::Log::Error("save file " + outcome.path + " not written (" + outcome.error +
                             "); the stored settings wait for the next save");
        return;
    }
    AppConst::PlayerCompleteLevelData = outcome.path;
    if (outcome.keys) AppConstKeys::Write(platform::Settings::Shared(), *outcome.keys);
}

void FinishDone(SaveFileWriter& writer) {
    for (const SaveFileWriter::Outcome& outcome : writer.TakeOutcomes()) Finish(outcome);
}

SaveFileWriter& Writer(GameLogic& logic) {
    if (!logic.saveFileWriter) {
        logic.saveFileWriter = std::make_shared<SaveFileWriter>();
        if (platform::Engine::HasCurrent()) {
            platform::Ref<GameLogic> alive(&logic);
            platform::Engine::Current().AddCloseListener([alive] {
                if (GameLogic* l = alive.Get()) SaveOnClose(*l);
            });
        }
    }
    return *logic.saveFileWriter;
}

// The twenty values as they stand, with the save file's path as it will be once written.
AppConstKeys::Values KeysAfterWrite(const std::string& path) {
    AppConstKeys::Values values = AppConstKeys::Capture();
    const auto table = AppConstKeys::Table();
    for (size_t i = 0; i < table.size(); ++i) {
        const auto* field = std::get_if<std::string*>(&table[i].field);
        if (field && *field == &AppConst::PlayerCompleteLevelData) values[i] = path;
    }
    return values;
}

void SubmitSave(GameLogic& logic, bool withKeys) {
    SaveFileWriter& writer = Writer(logic);
    FinishDone(writer);
    const std::string folder = Save::SaveFolder();
    if (!IOHelper::IsDirectoryExists(folder)) IOHelper::CreateDirectory(folder);
    const std::string path = Save::SaveFilePath();
    std::optional<AppConstKeys::Values> keys;
    if (withKeys) keys = KeysAfterWrite(path);
    writer.Submit(logic.completeLevelList, path, SaveKey::Get(), std::move(keys));
}

// Keeps an unreadable save file out of the next save's way; the player's history in it
// may still be recovered by hand.
void KeepUnreadableAside(SaveFileWriter& writer, const std::string& path, const std::string& reason) {
    try {
        const auto aside = platform::Files::KeepAside(path, "unreadable");
        platform::Log::Error("save file " + path + " cannot be read (" + reason + "); kept it as " + aside.string() +
                             " and started with no level records");
    } catch (const std::exception& e) {
        writer.RefuseToReplace(path);
        platform::Log::Error("save file " + path + " cannot be read (" + reason + ") nor kept aside (" + e.what() +
                             "); started with no level records and will not write over it");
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
    const int64_t newest = std::max<int64_t>(AppConst::PlayerCompleteLevel, 0);
    if (static_cast<int64_t>(records.size()) <= newest) return;
    const std::string level = std::to_string(newest);
    platform::Log::Error("save file holds " + std::to_string(records.size()) +
                         " level records but the stored progress ends at level " + level +
                         " (the program stopped before the keys of its last save were stored); the records after level " +
                         level + " are dropped");
    records.resize(static_cast<size_t>(newest));
}

}  // namespace

void FinishPendingSaves(GameLogic& logic) {
    if (!logic.saveFileWriter) return;
    logic.saveFileWriter->Wait();
    FinishDone(*logic.saveFileWriter);
}

void SaveOnClose(GameLogic& logic) {
    if (logic.isCanSaveData) logic.SaveData();
    FinishPendingSaves(logic);
    platform::Settings::Shared().Flush();
}

void GameLogic::LoadLevelRecords() {
    SaveFileWriter& writer = Writer(*this);
    writer.cache().Clear();
    // Asked at every start, so a refused key is reported before any save is tried.
    if (!SaveKey::Load()) return;
    const std::string path = AppConst::PlayerCompleteLevelData;
    if (path.empty()) return;
    platform::Files::RemoveStaleTemporaries(path);  // left by a stop in the middle of a write
    if (!platform::Files::Exists(path)) {
        platform::Log::Error("save file " + path + " named in the stored settings is missing; started with no level records");
        return;
    }
    std::string reason;
    try {
        SaveDocument document = Save::LoadPlayerDocument(path);
        if (document.save) {
            completeLevelList = std::move(document.save->playerCompleteLevel);
            DropRecordsPastTheStoredProgress(completeLevelList);
            // The first save writes the records nobody changed from their text in this file.
            writer.cache().Seed(document, completeLevelList.size());
            document = SaveDocument{};
            platform::Memory::ReturnFreeMemory();  // the reader's working memory
            return;
        }
        reason = "the document is null";
    } catch (const std::exception& e) {
        reason = e.what();
    }
    KeepUnreadableAside(writer, path, reason);
}

void GameLogic::SavePlayerLevel() { SubmitSave(*this, false); }

void GameLogic::SaveData() {
    try {
        SaveCurLevelRemainTiles();
        SubmitSave(*this, true);
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("periodic save failed: ") + e.what());
    }
}

void GameLogic::PeriodicSave() {
    if (saveFileWriter) {
        // A level started while the last save is still being written waits for that write
        // and its keys: a stop then never finds the file more than one level ahead of the
        // stored progress.
        const size_t inHand = saveFileWriter->RecordsInHand();
        if (inHand && completeLevelList.size() > inHand) saveFileWriter->Wait();
        FinishDone(*saveFileWriter);
    }
    saveTimer += platform::Time::deltaTime();
    // A save whose file is still being written holds the next one back, frame after frame,
    // until it is on disk and its keys are stored: play does not wait for the disk, each
    // file written is followed by its own keys, and the save that comes then records the
    // board as it is by that time. Only where a write takes longer than the interval (the
    // headless game, running far faster than real time) does this ever happen.
    if (saveTimer >= kSaveInterval && isCanSaveData && !(saveFileWriter && saveFileWriter->Busy())) {
        saveTimer = 0;
        SaveData();
    }
}
