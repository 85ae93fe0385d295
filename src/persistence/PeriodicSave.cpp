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

void SubmitSave(GameLogic& logic, bool withKeys) {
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
    writer.Submit(logic.completeLevelList, path, SaveKey::Get(), std::move(keys));
    // With the line above once the write is stored, the log shows how much play a stop
    // could have cost, in game time, whatever the speed of the disk.
    if (withKeys)
        platform::Log::Info("periodic save at game time " + FormatSeconds(platform::Time::time()) + ": newest level " +
                            std::to_string(AppConst::PlayerCompleteLevel));
}

}  // namespace

void FinishPendingSaves(GameLogic& logic) {
    if (!logic.saveFileWriter) return;
    logic.saveFileWriter->Wait();
    FinishDone(*logic.saveFileWriter);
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
    try {
        SaveCurLevelRemainTiles();
        SubmitSave(*this, true);
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("periodic save failed: ") + e.what());
    }
}

void GameLogic::PeriodicSave() {
    if (saveFileWriter) FinishDone(*saveFileWriter);
    saveTimer += platform::Time::deltaTime();
    if (saveTimer >= kPeriodicSaveSeconds && OpenSaveGateOnChange(*this)) {
        saveTimer = 0;
        SaveData();
    }
}
