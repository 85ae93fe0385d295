#pragma once
// The per-user folder for the game's own files (settings, save file, log).
#include <filesystem>

namespace platform {

// The folder the platform reports for this user and program, created if missing.
std::filesystem::path DefaultDataFolder();

}  // namespace platform
