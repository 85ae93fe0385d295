/*
 * Appends lines to a file, holding back immediate repeats as a count and starting a new file once
 * the size passes the limit. Write compares each line with the last one, and whatever reaches the
 * disk goes through WriteRaw, which keeps the size and triggers Rotate.
 */
#include "platform/core/LogFile.h"

namespace platform {

bool LogFile::Open(const std::filesystem::path& file, std::uintmax_t limit) {
    // Closing comes first because a held count is written to the old file and may rotate it, which
    // needs the old path_ and limit_.
    Close();
    path_ = file;
    limit_ = limit;
    last_.clear();
    repeats_ = 0;
    std::error_code ec;
    size_ = std::filesystem::file_size(file, ec);
    if (ec) size_ = 0;
    if (size_ > limit_) {
        Rotate();
        return out_.is_open();
    }
    out_.clear();
    out_.open(file, std::ios::out | std::ios::app | std::ios::binary);
    return out_.is_open();
}

void LogFile::Close() {
    if (!out_.is_open()) return;
    WriteRepeats();
    out_.close();
}

void LogFile::Write(std::string_view line) {
    if (!out_.is_open()) return;
    // Four equal lines in a row write one and leave repeats_ at 3, noted when a different line or
    // Close comes.
    if (line == last_) {
        ++repeats_;
        return;
    }
    WriteRepeats();
    last_.assign(line);
    WriteRaw(line);
}

void LogFile::Flush() {
    if (out_.is_open()) out_.flush();
}

void LogFile::WriteRepeats() {
    if (repeats_ == 0) return;
    const std::string note = "[info] (the line above came " + std::to_string(repeats_) + " more time" +
                             (repeats_ == 1 ? "" : "s") + ")\n";
    repeats_ = 0;
    WriteRaw(note);
}

void LogFile::WriteRaw(std::string_view text) {
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    size_ += text.size();
    if (size_ > limit_) Rotate();
}

void LogFile::Rotate() {
    if (out_.is_open()) out_.close();
    std::error_code ec;
    std::filesystem::path old = path_;
    old += ".old";
    std::filesystem::rename(path_, old, ec);
    // Where the file cannot be moved it is started again: a bounded log beats a full disk.
    out_.clear();
    out_.open(path_, std::ios::out | std::ios::trunc | std::ios::binary);
    size_ = 0;
}

}  // namespace platform
