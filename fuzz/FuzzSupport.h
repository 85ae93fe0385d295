#pragma once
// What every fuzz program shares: the input as text, a quiet log for the one input (bad
// input is supposed to be logged, and printing thousands of error lines a second would
// bury the one report that matters), and a scratch file for loaders that read paths.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/data/Files.h"
#include "platform/core/LogCapture.h"

namespace fuzz {

inline std::string Text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

// One file per process, so fuzz jobs running side by side never share it.
inline std::filesystem::path ScratchFile(const char* extension) {
    return std::filesystem::temp_directory_path() /
           ("tilestack-fuzz-" + std::to_string(::getpid()) + extension);
}

inline std::filesystem::path WriteScratch(const std::string& text, const char* extension) {
    const std::filesystem::path file = ScratchFile(extension);
    platform::Files::WriteTruncate(file, text);
    return file;
}

}  // namespace fuzz
