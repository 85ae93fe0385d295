#pragma once
// Where the authored assets (scenes, templates, pictures, data) are read from. An installed
// program finds them under its prefix (bin/../share/tilestack), a program in the build tree
// finds the source tree's assets folder, and TILESTACK_ASSETS overrides both.
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

class AssetFolder {
public:
    // The folders tried, in order, for a program started as `argv0`.
    static std::vector<std::filesystem::path> Candidates(const char* argv0);
    // The first candidate that holds a Scenes folder, or empty when none does; `tried` (if
    // given) lists every folder looked at, for the error message.
    static std::filesystem::path Find(const char* argv0, std::string* tried = nullptr);
};

}  // namespace platform
