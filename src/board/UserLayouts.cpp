/*
 * Stores the player's switch and layout records in the data folder and adds the records to the
 * controller's list. Append and AddWhenSwitchedOn both go through Read, which turns a missing or
 * damaged file into an empty set, so neither handles that case itself. The controller's mesh size
 * must be set before AddWhenSwitchedOn, as each record is checked against it.
 */
#include "board/UserLayouts.h"

#include <algorithm>
#include <stdexcept>

#include "board/GameLogic.h"
#include "board/LayoutCheck.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/data/Files.h"
#include "platform/data/Json.h"
#include "platform/data/Settings.h"

namespace UserLayouts {

namespace {
constexpr int32_t kFirstUserId = 1001;  // apart from the authored Ids
}

bool SwitchedOn(const std::filesystem::path& dataFolder) {
    if (dataFolder.empty()) return false;
    platform::Settings file;
    file.Open(dataFolder / kSwitchFileName);
    // Just the value 1 counts as on; another number reads as off.
    return file.GetInt(kSwitchKey, 0) == 1;
}

bool SetSwitch(const std::filesystem::path& dataFolder, bool on) {
    if (dataFolder.empty()) return false;
    platform::Settings file;
    file.Open(dataFolder / kSwitchFileName);
    file.SetInt(kSwitchKey, on ? 1 : 0);
    return file.Flush();
}

FirstFloorTilePosConfig Read(const std::filesystem::path& file) {
    FirstFloorTilePosConfig records;
    if (!platform::Files::Exists(file)) return records;
    try {
        platform::FromJson(platform::Files::ReadAll(file), records);
        return records;
    } catch (const std::exception& e) {
        std::string kept;
        // Moving the file can fail too; catching that here lets Read still log both errors and
        // return.
        try {
            kept = platform::Files::KeepAside(file, "damaged").string();
        } catch (const std::exception& moved) {
            kept = std::string("not moved: ") + moved.what();
        }
        platform::Log::Error("my layouts " + file.string() + " cannot be read (" + e.what() + "); kept aside as " + kept +
                             ", no layouts of mine");
        // A fresh set, since records may be partly filled when the parse throws.
        return {};
    }
}

FirstFloorTilePos Append(const std::filesystem::path& file, FirstFloorTilePos record) {
    FirstFloorTilePosConfig records = Read(file);
    int32_t id = kFirstUserId;
    // One past the highest Id, so gaps stay unused: 1001 and 1004 give 1005, while a file with
    // just Id 7 still gives 1001.
    for (const FirstFloorTilePos& r : records.allFirstFloorTilePosList) id = std::max(id, r.Id + 1);
    record.Id = id;
    records.allFirstFloorTilePosList.push_back(record);
    platform::Files::WriteAtomic(file, platform::ToJson(records));
    return record;
}

void AddWhenSwitchedOn(GameLogic& logic) {
    if (!platform::Engine::HasCurrent()) return;
    const std::filesystem::path folder = platform::Engine::Current().options().dataFolder;
    if (!SwitchedOn(folder)) return;
    const FirstFloorTilePosConfig mine = Read(folder / kFileName);
    int added = 0;
    for (const FirstFloorTilePos& record : mine.allFirstFloorTilePosList) {
        const std::string problem = LayoutCheck::ShapeProblem(record, logic.tileMeshRow, logic.tileMeshColumn);
        if (!problem.empty()) {
            platform::Log::Error("my layouts: record Id " + std::to_string(record.Id) + " skipped: " + problem);
            continue;
        }
        // Appends without comparing Ids, so call this once per loaded list.
        logic.firstFloorTilePos.allFirstFloorTilePosList.push_back(record);
        ++added;
    }
    platform::Log::Info("my layouts: " + std::to_string(added) + " of mine join the campaign's records");
}

}  // namespace UserLayouts
