#pragma once
// A file opened for reading, in pieces, from several threads at once. The save file is
// tens of megabytes; reading it piece by piece where each piece is decoded means the whole
// text is never held in memory beside what it decodes to.
#include <cstddef>
#include <filesystem>

#include <ctime>

namespace platform {

class FileForReading {
public:
    // Throws std::runtime_error naming the path when the file cannot be opened.
    explicit FileForReading(const std::filesystem::path& file);
    ~FileForReading();
    FileForReading(const FileForReading&) = delete;
    FileForReading& operator=(const FileForReading&) = delete;

    // The size when it was opened.
    size_t Size() const { return size_; }
    // Reads exactly `n` bytes from `offset`; throws when that many are not there (a file
    // that shrank) or the read fails. Safe to call from several threads.
    void ReadAt(size_t offset, char* dst, size_t n) const;
    // Whether the file still holds what it held when opened, as far as its size and its
    // times of change tell: false once anything wrote to it, and (to be safe) once its
    // name or rights changed. Never throws.
    bool Unchanged() const;
    // For copying from the file in the kernel (Files::WriteAtomicAfter).
    int Descriptor() const { return fd_; }

private:
    std::filesystem::path path_;
    int fd_ = -1;
    size_t size_ = 0;
    struct timespec changed_{};  // st_ctim when opened
    struct timespec modified_{};  // st_mtim
};

}  // namespace platform
