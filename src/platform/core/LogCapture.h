#pragma once
// Records the log lines said while it is alive, so a test can check that bad input was
// reported (and reported once). Quiet by default: the recorded lines are not printed,
// which keeps the test output readable. Captures may nest; each records every line.
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class LogCapture {
public:
    struct Line {
        bool error;        // said through Log::Error
        std::string text;  // the text without the "[info] " / "[error] " tag
    };

    explicit LogCapture(bool quiet = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Every line so far; read it once the threads that log have gone quiet.
    const std::vector<Line>& Lines() const;
    // True when a line (info or error) reads exactly `text`.
    bool Has(std::string_view text) const;
    // True when an error line reads exactly `text`.
    bool HasError(std::string_view text) const;
    // True when some line starts with `prefix`.
    bool HasPrefix(std::string_view prefix) const;
    void Clear();

    bool Quiet() const { return quiet_; }

private:
    friend class Log;
    void Record(bool error, std::string_view text);

    bool quiet_;
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

}  // namespace platform
