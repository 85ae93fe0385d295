/*
 * Reads, writes, replaces and sets aside whole files, throwing std::runtime_error with the path
 * and the system's reason when a step fails. An atomic write fills a temporary file in the
 * target's folder, syncs it, renames it over the target and then syncs the folder, so a reader
 * sees either the old content or the new. The data folder, the test hook and two counters are
 * shared by the whole program; only the counters are atomic.
 */
#include "platform/data/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "platform/data/FileForReading.h"

namespace platform::Files {
namespace {

namespace fs = std::filesystem;

fs::path dataFolder = ".";
bool dataFolderSet = false;
// Runs when the temporary file is complete but not yet renamed. If it throws, the temporary is
// removed and the target keeps its old content.
std::function<void()> atomicWriteHook;
// Together with the process id it gives every temporary file of this process a name of its own,
// also across threads.
std::atomic<unsigned> tempCounter{0};
std::atomic<uint64_t> changes{0};

[[noreturn]] void ThrowErrno(std::string_view what, const fs::path& path, int error) {
    throw std::runtime_error(std::string(what) + " " + path.string() + ": " + std::strerror(error));
}

// Closes the descriptor on every way out of a write.
class FileHandle {
public:
    // Takes over the descriptor; the caller must not close it.
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int Get() const { return fd_; }
    // Close and report, because a failed close can be the only sign of a lost write.
    int Close() {
        int result = ::close(fd_);
        // Cleared even when close failed, so the destructor does not close the number again after
        // the system may have given it to another file.
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

int OpenForWrite(const fs::path& file, int extraFlags) {
    int fd;
    do {
        fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | extraFlags, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) ThrowErrno("cannot open", file, errno);
    return fd;
}

void WriteFully(int fd, const fs::path& file, std::string_view data) {
    while (!data.empty()) {
        // write may take only part of the data, so the view moves on by what was taken until it is
        // empty.
        ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            ThrowErrno("cannot write", file, errno);
        }
        data.remove_prefix(static_cast<size_t>(written));
    }
}

void SyncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which means the current folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) ThrowErrno("cannot open folder", folder, errno);
    FileHandle handle(fd);
    // A rename is a change to the folder, and syncing the folder is what makes it last through a
    // power cut. EINVAL is let pass because some file systems cannot sync a folder.
    if (::fsync(fd) != 0 && errno != EINVAL) ThrowErrno("cannot sync folder", folder, errno);
}

fs::path TempPathFor(const fs::path& file) {
    // For "save.dat" in process 4711 the first name is ".save.dat.tmp-4711-0". It lies in the
    // target's own folder because rename cannot cross file systems. RemoveStaleTemporaries looks
    // for this form, so the two must change together.
    std::string name = "." + file.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                       std::to_string(tempCounter.fetch_add(1));
    return file.parent_path() / name;
}

// Copies the first `n` bytes of `source` to the end of `fd`, in the kernel where it can.
void CopyFrom(const FileForReading& source, size_t n, int fd, const fs::path& file) {
    size_t done = 0;
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    while (done < n) {
        // The source offset is passed in, which leaves the source's file position untouched; the
        // null for the output means its current position, which moves on with each copy.
        loff_t from = static_cast<loff_t>(done);
        const ssize_t got = ::copy_file_range(source.Descriptor(), &from, fd, nullptr, n - done, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;  // not supported here (or the source shrank): read and write the rest
        done += static_cast<size_t>(got);
    }
#endif
    if (done == n) return;
    std::vector<char> buffer(std::min(n - done, size_t{1} << 20));
    while (done < n) {
        const size_t part = std::min(buffer.size(), n - done);
        // Goes on from where the kernel copy stopped, and throws if the source no longer has these
        // bytes.
        source.ReadAt(done, buffer.data(), part);
        WriteFully(fd, file, std::string_view(buffer.data(), part));
        done += part;
    }
}

void WriteTemp(const fs::path& temp, const std::function<void(const WritePart&)>& produce,
               const FileForReading* source = nullptr, size_t keep = 0) {
    // With O_EXCL a name that already exists is an error, so another writer's file is never
    // written into.
    FileHandle handle(OpenForWrite(temp, O_EXCL));
    // The kept bytes must go in before produce runs, as both write at the current end of the file.
    if (source) CopyFrom(*source, keep, handle.Get(), temp);
    produce([&](std::string_view part) { WriteFully(handle.Get(), temp, part); });
    // The time of change to the nanosecond rather than the clock's last tick: a later write
    // into the file, even within the same tick, then shows (FileForReading::Unchanged).
    struct timespec times[2] = {{0, UTIME_OMIT}, {}};
    if (::clock_gettime(CLOCK_REALTIME, &times[1]) == 0) ::futimens(handle.Get(), times);
    // The data must be on disk before the rename; otherwise a crash could leave the target's name
    // on an incomplete file. The time is set before this so that it is synced as well.
    if (::fsync(handle.Get()) != 0) ThrowErrno("cannot sync", temp, errno);
    if (handle.Close() != 0) ThrowErrno("cannot close", temp, errno);
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Hard-linking refuses to replace an existing name, which is the guarantee KeepAside makes.
// Returns 0, or the errno of the failure.
int MoveNoReplace(const fs::path& from, const fs::path& to) {
    // Between the link and the unlink the file has both names, so it is never without one.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    int error = errno;
    if (error == EEXIST) return EEXIST;
    // These codes say that a link cannot be made here although a rename may still work; any other
    // failure goes back to the caller.
    if (error != EPERM && error != ENOTSUP && error != EXDEV && error != EMLINK) return error;
    // A file system without hard links: check first, which leaves only a tiny race.
    std::error_code ec;
    if (fs::exists(to, ec)) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

void SetDataFolder(const fs::path& folder) {
    dataFolder = folder;
    // An empty path counts as no folder set.
    dataFolderSet = !folder.empty();
}

bool HasDataFolder() { return dataFolderSet; }

const fs::path& DataFolder() { return dataFolder; }

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool IsDirectory(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

void CreateDirectories(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) throw std::runtime_error("cannot create folder " + folder.string() + ": " + ec.message());
}

std::string ReadAll(const fs::path& file) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) ThrowErrno("cannot open", file, errno);
    FileHandle handle(fd);
    std::string data;
    struct stat info{};
    // The size is only a hint for the reservation. The loop reads to the end of the file, so one
    // that reports size 0 or grows meanwhile is still read whole.
    if (::fstat(fd, &info) == 0 && info.st_size > 0) data.reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            ThrowErrno("cannot read", file, errno);
        }
        if (got == 0) break;
        data.append(buffer, static_cast<size_t>(got));
    }
    return data;
}

void WriteTruncate(const fs::path& file, std::string_view data) {
    // The old content is gone once the file is open, so a failure after this leaves a partial
    // file; WriteAtomic keeps the old one instead.
    FileHandle handle(OpenForWrite(file, O_TRUNC));
    WriteFully(handle.Get(), file, data);
    if (handle.Close() != 0) ThrowErrno("cannot close", file, errno);
    ++changes;
}

void WriteAtomic(const fs::path& file, std::string_view data) {
    WriteAtomicInParts(file, [data](const WritePart& write) { write(data); });
}

static void ReplaceAtomically(const fs::path& file, const FileForReading* source, size_t keep,
                              const std::function<void(const WritePart&)>& produce) {
    fs::path temp = TempPathFor(file);
    try {
        WriteTemp(temp, produce, source, keep);
        // Hook and rename stand inside the try, so a failure in either also removes the temporary
        // file.
        if (atomicWriteHook) atomicWriteHook();
        if (::rename(temp.c_str(), file.c_str()) != 0) ThrowErrno("cannot replace", file, errno);
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
    // Outside the try because the temporary name no longer exists. When this throws, the target
    // already has its new content.
    SyncFolder(file.parent_path());
    ++changes;
}

void WriteAtomicInParts(const fs::path& file, const std::function<void(const WritePart&)>& produce) {
    ReplaceAtomically(file, nullptr, 0, produce);
}

void WriteAtomicAfter(const fs::path& file, const FileForReading& source, size_t keep,
                      const std::function<void(const WritePart&)>& produce) {
    // `source` may be the very file that is replaced: its open descriptor still reads the old
    // content, and the rename comes after the copy.
    ReplaceAtomically(file, &source, keep, produce);
}

fs::path KeepAside(const fs::path& file, std::string_view why) {
    // The time goes down to the second only, so two calls can ask for the same name; the loop then
    // adds "-1", "-2" and so on.
    std::string base = file.filename().string() + "." + std::string(why) + "-" + Timestamp();
    for (int n = 0;; ++n) {
        fs::path target = file.parent_path() / (n == 0 ? base : base + "-" + std::to_string(n));
        int error = MoveNoReplace(file, target);
        if (error == 0) {
            ++changes;
            return target;
        }
        // Only a taken name leads to another try; any other error would come back each time and
        // the loop would not end.
        if (error != EEXIST) ThrowErrno("cannot keep aside", file, error);
    }
}

uint64_t ChangesMade() { return changes.load(); }

void SetAtomicWriteHookForTests(std::function<void()> hook) { atomicWriteHook = std::move(hook); }

int RemoveStaleTemporaries(const std::filesystem::path& file) {
    std::error_code ec;
    const std::filesystem::path folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    const std::string prefix = "." + file.filename().string() + ".tmp-";
    // Files with this process's id are skipped, since another thread may be writing one now.
    const std::string mine = prefix + std::to_string(::getpid()) + "-";
    int removed = 0;
    try {
        // With `ec`, a folder that cannot be opened gives an empty walk and the result 0. Moving
        // to the next entry can still throw, which the catch handles.
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) != 0 || name.rfind(mine, 0) == 0) continue;
            std::error_code gone;
            // remove returns false for a file that is already gone, so only files deleted here are
            // counted.
            if (std::filesystem::remove(entry.path(), gone)) ++removed;
        }
    } catch (const std::filesystem::filesystem_error&) {
        // A folder that changes under the walk: what was removed so far stays removed.
    }
    return removed;
}

}  // namespace platform::Files
