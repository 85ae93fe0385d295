#include "platform/data/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing lets go of the lock
}

DataFolderLock::Result DataFolderLock::Acquire(const std::filesystem::path& folder, std::string* error) {
#ifdef __EMSCRIPTEN__
    // One browser tab owns its storage; there is no second process to keep out.
    (void)folder;
    (void)error;
    return Result::Held;
#else
    const std::string file = (folder / kFileName).string();
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error) *error = file + ": " + std::strerror(errno);
        return Result::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        ::close(fd);
        if (why == EWOULDBLOCK) return Result::HeldElsewhere;
        if (error) *error = file + ": " + std::strerror(why);
        return Result::Failed;
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    return Result::Held;
#endif
}

}  // namespace platform
