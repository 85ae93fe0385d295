#pragma once
// The player's own layout records, made with the layout editor, kept in the data folder in
// exactly the authored format ({"allFirstFloorTilePosList": [...]}) so a designer can copy
// one into the game's data as it stands. They join the campaign's records only while the
// player's "my layouts" switch is on; it is off until switched, and while off nothing of
// them is read, so the campaign deals exactly what it deals without them.
#include <filesystem>
#include <string>

#include "board/FirstFloorTilePos.h"

class GameLogic;

namespace UserLayouts {

inline constexpr const char* kFileName = "my_layouts.json";
// The switch lives in a small settings file of its own, beside the records.
inline constexpr const char* kSwitchFileName = "editor.json";
inline constexpr const char* kSwitchKey = "MyLayouts.On";

// The switch as stored in `dataFolder`; off when never set or unreadable.
bool SwitchedOn(const std::filesystem::path& dataFolder);
// Stores the switch; false (logged) when the file cannot be written.
bool SetSwitch(const std::filesystem::path& dataFolder, bool on);

// The records of `file`. Missing: none. Damaged: logged with the file's name, kept aside as
// "<name>.damaged-..." and none, so the next save starts a new file and loses nothing.
FirstFloorTilePosConfig Read(const std::filesystem::path& file);
// Adds one record to `file` (read first, written atomically) and gives it the next free
// Id from 1001. Throws std::runtime_error naming the file when it cannot be written.
FirstFloorTilePos Append(const std::filesystem::path& file, FirstFloorTilePos record);

// With the switch on, adds the player's records whose cells fit the controller's mesh to
// its layout records; a record that does not is skipped with a logged reason.
void AddWhenSwitchedOn(GameLogic& logic);

}  // namespace UserLayouts
