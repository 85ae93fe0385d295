/*
 * Holds one descriptor open for the object's life and reads from it at given offsets. The size and
 * times taken at opening are what Unchanged later compares with.
 */
#include "platform/data/FileForReading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace platform {
namespace {
[[noreturn]] void Throw(std::string_view what, const std::filesystem::path& path, int error) {
    throw std::runtime_error(std::string(what) + " " + path.string() + ": " + std::strerror(error));
}
}  // namespace

FileForReading::FileForReading(const std::filesystem::path& file) : path_(file) {
    do {
        fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) Throw("cannot open", file, errno);
    struct stat info{};
    if (::fstat(fd_, &info) != 0) {
        // close may overwrite errno, so the reason is saved first. The descriptor is closed by
        // hand because a constructor that throws never runs the destructor.
        const int error = errno;
        ::close(fd_);
        Throw("cannot read", file, error);
    }
    // Opening a directory for reading succeeds, so it has to be turned away here.
    if (S_ISDIR(info.st_mode)) {
        ::close(fd_);
        Throw("cannot read", file, EISDIR);
    }
    size_ = static_cast<size_t>(info.st_size);
    changed_ = info.st_ctim;
    modified_ = info.st_mtim;
}

bool FileForReading::Unchanged() const {
    struct stat info{};
    if (::fstat(fd_, &info) != 0) return false;
    return static_cast<size_t>(info.st_size) == size_ && info.st_ctim.tv_sec == changed_.tv_sec &&
           info.st_ctim.tv_nsec == changed_.tv_nsec && info.st_mtim.tv_sec == modified_.tv_sec &&
           info.st_mtim.tv_nsec == modified_.tv_nsec;
}

FileForReading::~FileForReading() {
    if (fd_ >= 0) ::close(fd_);
}

void FileForReading::ReadAt(size_t offset, char* dst, size_t n) const {
    while (n > 0) {
        // pread takes its own offset and leaves the file position alone, so threads do not disturb
        // each other. It may return less than asked, hence the loop.
        const ssize_t got = ::pread(fd_, dst, n, static_cast<off_t>(offset));
        if (got < 0) {
            if (errno == EINTR) continue;
            Throw("cannot read", path_, errno);
        }
        if (got == 0)
            throw std::runtime_error("cannot read " + path_.string() + ": the file became shorter while it was read");
        dst += got;
        offset += static_cast<size_t>(got);
        n -= static_cast<size_t>(got);
    }
}

}  // namespace platform
