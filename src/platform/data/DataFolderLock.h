#pragma once
// An exclusive hold on a data folder for as long as the program runs. Two copies of the
// game on one folder would each write their own account of the player's progress over the
// other's; the second copy finds the folder held and stops before it reads or writes
// anything. The hold is an advisory lock (flock) on the file "tilestack.lock" in the folder:
// the system lets go of it when the process ends, however it ends, so a crash never leaves
// the folder locked.
#include <filesystem>
#include <string>

namespace platform {

class DataFolderLock {
public:
    enum class Result { Held, HeldElsewhere, Failed };

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the hold without waiting. `error` says why on Failed.
    Result Acquire(const std::filesystem::path& folder, std::string* error = nullptr);

    static constexpr const char* kFileName = "tilestack.lock";

private:
    int fd_ = -1;
};

}  // namespace platform
