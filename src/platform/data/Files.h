#pragma once
// platform/data, what is read and kept: data-folder files, JSON, settings, templates, the cipher (crypto/).
//
// Files in the persistent data folder. The player's coins and levels live in these files,
// so writes that replace a file go through WriteAtomic: a crash or a full disk leaves either
// the old file or the new one, never half of each. Errors are thrown as std::runtime_error
// naming the path and the system's reason.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform {
class FileForReading;
}

namespace platform::Files {

// Where the game keeps what must survive a restart. Until set, the working folder.
void SetDataFolder(const std::filesystem::path& folder);
const std::filesystem::path& DataFolder();
// Whether a data folder was set. Without one (the level printer, tools) the game keeps no
// progress: nothing is read from or written to the working folder in its place.
bool HasDataFolder();

// Neither throws: a path that cannot be examined reads as absent.
bool Exists(const std::filesystem::path& path);
bool IsDirectory(const std::filesystem::path& path);

// Creates the folder and its missing parents; throws when that fails.
void CreateDirectories(const std::filesystem::path& folder);

// The whole file as bytes; throws when it cannot be opened or read.
std::string ReadAll(const std::filesystem::path& file);

// Creates or truncates the file and writes `data` as its whole content; throws.
void WriteTruncate(const std::filesystem::path& file, std::string_view data);

// Replaces the file's content as one step: writes a temporary file in the same folder,
// syncs it, renames it over `file` and syncs the folder. Throws; on failure the old file
// (if any) is untouched and the temporary file is removed.
void WriteAtomic(const std::filesystem::path& file, std::string_view data);
// The same for content made a part at a time (a file of tens of megabytes need not be held
// whole): `produce` hands each part, in order, to the function it is given. What `produce`
// throws fails the write as a failed write does.
using WritePart = std::function<void(std::string_view part)>;
void WriteAtomicInParts(const std::filesystem::path& file, const std::function<void(const WritePart&)>& produce);
// The same for a file whose first `keep` bytes are those of `source` (the file it replaces,
// held open): they are copied file to file, never through memory, and the parts follow.
void WriteAtomicAfter(const std::filesystem::path& file, const FileForReading& source, size_t keep,
                      const std::function<void(const WritePart&)>& produce);

// Moves a damaged file out of the way, beside itself, as "<name>.<why>-<YYYYMMDD-HHMMSS>"
// (with "-1", "-2", ... added when that name is taken) and returns the new path. Never
// replaces an existing file. Throws when the file cannot be moved.
std::filesystem::path KeepAside(const std::filesystem::path& file, std::string_view why);

// Removes the temporary files that WriteAtomic of `file` left when a process was killed
// mid-write (".<name>.tmp-<pid>-<n>" beside it), except this process's own. Returns how
// many went. Never throws.
int RemoveStaleTemporaries(const std::filesystem::path& file);

// How many writes and moves have finished in this run. The browser keeps files in memory
// and copies them to the page's storage when this number has moved.
uint64_t ChangesMade();

// Called by WriteAtomic after the temporary file is complete and synced, just before the
// rename: the crash tests kill the process there. Pass an empty function to remove it.
void SetAtomicWriteHookForTests(std::function<void()> hook);

}  // namespace platform::Files
