/*
 * Keeps a copy of each line logged between construction and destruction, and answers questions
 * about those lines under its own mutex. Log calls Record while holding its own lock, so nothing
 * in Record may log, or it would wait on itself.
 */
#include "platform/core/LogCapture.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {

LogCapture::LogCapture(bool quiet) : quiet_(quiet) { Log::Attach(this); }

LogCapture::~LogCapture() { Log::Detach(this); }

// Takes no lock, as the returned reference would outlive it; a line recorded meanwhile may move
// the vector's storage.
const std::vector<LogCapture::Line>& LogCapture::Lines() const { return lines_; }

bool LogCapture::Has(std::string_view text) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) { return l.text == text; });
}

bool LogCapture::HasError(std::string_view text) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) { return l.error && l.text == text; });
}

bool LogCapture::HasPrefix(std::string_view prefix) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& l) { return std::string_view(l.text).starts_with(prefix); });
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

void LogCapture::Record(bool error, std::string_view text) {
    std::lock_guard lock(mutex_);
    lines_.push_back({error, std::string(text)});
}

}  // namespace platform
