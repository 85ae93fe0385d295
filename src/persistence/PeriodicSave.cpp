// The periodic save: every 10 seconds of frame time, once play has started, the level in
// play is snapshotted and the save file and the twenty stored keys are written. The file
// is written by SaveFileWriter off the frame; the keys follow when a later frame sees the
// write succeeded, so stored settings never point at a save that is not on disk.
#include "persistence/PeriodicSave.h"

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>

#include "board/GameLogic.h"
#include "persistence/AppConst.h"
#include "persistence/AppConstKeys.h"
#include "persistence/IOHelper.h"
#include "persistence/RunChanges.h"
#include "persistence/Save.h"
#include "persistence/SaveNotice.h"
#include "persistence/SaveFileWriter.h"
#include "persistence/SaveKey.h"
#include "platform/core/Engine.h"
#include "platform/data/Files.h"
#include "platform/core/Log.h"
#include "platform/data/Settings.h"
#include "platform/core/Time.h"

namespace {

void Finish(const SaveFileWriter::Outcome& outcome) {
    if (!outcome.written) {
        platform::Log::Error("save file " + outcome.path + " not written (" + outcome.error +
                             "); the stored settings wait for the next save");
        SaveNotice::PostWriteFailed();
        return;
    }
    AppConst::PlayerCompleteLevelData = outcome.path;
    if (!outcome.keys) return;
    platform::Settings& settings = platform::Settings::Shared();
    AppConstKeys::Write(settings, *outcome.keys);
    // Flushed before it is said, so the line below never names progress that is not on disk.
    // One line for each save this write answers: a save whose turn was taken by a newer one
    // is stored with the newer state.
    if (settings.Flush())
        for (int k = 0; k < outcome.savesWithKeys; ++k)
            platform::Log::Info("periodic save stored: newest level " +
                                std::to_string(settings.GetInt("AppConst.PlayerCompleteLevel", 1)));
}

std::string FormatSeconds(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(seconds));
    return text;
}

void FinishDone(SaveFileWriter& writer) {
    for (const SaveFileWriter::Outcome& outcome : writer.TakeOutcomes()) Finish(outcome);
}

}  // namespace

SaveFileWriter& SaveWriterOf(GameLogic& logic) {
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

namespace {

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

void LogSaveTaken() {
    // With the line below once the write is stored, the log shows how much play a stop
    // could have cost, in game time, whatever the speed of the disk.
    platform::Log::Info("periodic save at game time " + FormatSeconds(platform::Time::time()) + ": newest level " +
                        std::to_string(AppConst::PlayerCompleteLevel));
}

// `earlier`: saves with keys asked for while the last write was in hand, which this one
// answers too.
void SubmitSave(GameLogic& logic, bool withKeys, int earlier = 0) {
    SaveFileWriter& writer = SaveWriterOf(logic);
    FinishDone(writer);
    if (!platform::Files::HasDataFolder()) throw std::runtime_error("no data folder: this run keeps no progress");
    const std::string folder = Save::SaveFolder();
    if (!IOHelper::IsDirectoryExists(folder)) IOHelper::CreateDirectory(folder);
    const std::string path = Save::SaveFilePath();
    std::optional<AppConstKeys::Values> keys;
    if (withKeys) keys = KeysAfterWrite(path);
    // A save goes behind the write in hand without waiting (a newer one takes its turn),
    // unless that write is more than a level behind it: then it waits for a write at most a
    // level behind and stores the keys of the writes done before it, so a stop at any moment
    // finds the file at most one level ahead of the stored progress, never several levels
    // whose wins the stored progress does not know. Only a disk slower than a whole level of
    // play (a game running far faster than real time) ever waits here.
    const size_t records = logic.completeLevelList.size();
    if (writer.WaitForAWriteOf(records > 0 ? records - 1 : 0)) FinishDone(writer);
    writer.Submit(logic.completeLevelList, path, SaveKey::Get(), std::move(keys), earlier);
    if (withKeys) LogSaveTaken();
}

// The periodic save's work: the level in play is snapshotted and the records handed over.
void TakeSave(GameLogic& logic, int earlier) {
    try {
        logic.SaveCurLevelRemainTiles();
        SubmitSave(logic, true, earlier);
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("periodic save failed: ") + e.what());
    }
}

}  // namespace

void FinishPendingSaves(GameLogic& logic) {
    if (!logic.saveFileWriter) return;
    SaveFileWriter& writer = *logic.saveFileWriter;
    writer.Wait();
    FinishDone(writer);
    if (!writer.Deferred()) return;
    TakeSave(logic, writer.TakeDeferred());
    writer.Wait();
    FinishDone(writer);
}

bool OpenSaveGateOnChange(GameLogic& logic) {
    if (logic.isCanSaveData) return true;
    if (logic.runChanges && !logic.runChanges->Changed(logic.completeLevelList, !logic.tileList.empty())) return false;
    logic.isCanSaveData = true;
    return true;
}

void SaveOnClose(GameLogic& logic) {
    if (OpenSaveGateOnChange(logic)) logic.SaveData();
    FinishPendingSaves(logic);
    platform::Settings::Shared().Flush();
}

void GameLogic::SavePlayerLevel() { SubmitSave(*this, false); }

void GameLogic::SaveData() {
    // While a write is in hand (a game running far faster than real time, or a slow disk),
    // or until the disk has rested as long as the last write took, a save of the same levels
    // as the last one handed over (only the board in play moved) is only counted, and taken
    // by the first frame after that: play does not wait for
    // the disk, no frame formats records for a save that would only be replaced, and the
    // save taken then holds the newest state. A save holding a level more is handed over at
    // once, behind the write in hand, so the file never skips a level the stored progress
    // has not seen.
    if (saveFileWriter) {
        FinishDone(*saveFileWriter);
        if ((saveFileWriter->Busy() || !saveFileWriter->Rested()) &&
            completeLevelList.size() <= saveFileWriter->LastHandedRecords()) {
            saveFileWriter->Defer();
            LogSaveTaken();
            return;
        }
    }
    TakeSave(*this, saveFileWriter ? saveFileWriter->TakeDeferred() : 0);
}

void GameLogic::PeriodicSave() {
    if (saveFileWriter) {
        FinishDone(*saveFileWriter);
        if (saveFileWriter->DeferredDue()) TakeSave(*this, saveFileWriter->TakeDeferred());
    }
    saveTimer += platform::Time::deltaTime();
    if (saveTimer >= kPeriodicSaveSeconds && OpenSaveGateOnChange(*this)) {
        saveTimer = 0;
        SaveData();
    }
}
