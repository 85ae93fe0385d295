#pragma once
// The log's file on disk, kept to a bounded size. Level generation can say thousands of
// lines a level, and a damaged input may make one line repeat without end; the log must
// never fill the player's disk. The file is moved aside to "<name>.old" (replacing the
// previous one) whenever it passes its limit, so at most twice the limit is kept, and a
// line written again and again is written once, followed by how many more times it came.
// Not thread-safe: Log guards it.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace platform {

class LogFile {
public:
    static constexpr std::uintmax_t kDefaultLimit = 4u * 1024 * 1024;

    // Appends to `file` (created when missing; moved aside first when already past the
    // limit). False when it cannot be opened.
    bool Open(const std::filesystem::path& file, std::uintmax_t limit = kDefaultLimit);
    // Writes the count of a repeat still held, then closes.
    void Close();
    bool IsOpen() const { return out_.is_open(); }
    // One whole line, its line break included.
    void Write(std::string_view line);
    void Flush();

private:
    void WriteRaw(std::string_view text);
    void WriteRepeats();
    void Rotate();

    std::ofstream out_;
    std::filesystem::path path_;
    std::uintmax_t limit_ = kDefaultLimit;
    std::uintmax_t size_ = 0;
    std::string last_;
    std::uint64_t repeats_ = 0;
};

}  // namespace platform
