#include "platform/core/Log.h"

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/LogCapture.h"
#include "platform/core/LogFile.h"

namespace platform {
namespace {

// The log's whole state, guarded by one mutex: the file, and the captures that tests hold.
struct LogState {
    std::mutex mutex;
    LogFile file;
    std::vector<LogCapture*> captures;
    std::string pendingEcho;  // info lines for stderr not yet written
    std::string line;         // the line being written
};

// Level generation alone says thousands of info lines; writing each one through its own
// system call would cost a frame. Info lines are held and written at the end of the frame
// (or once enough pile up); an error writes everything pending at once, in order.
constexpr size_t kEchoBatch = 64 * 1024;

void FlushLocked(LogState& state) {
    if (!state.pendingEcho.empty()) {
        std::fwrite(state.pendingEcho.data(), 1, state.pendingEcho.size(), stderr);
        std::fflush(stderr);
        state.pendingEcho.clear();
    }
    state.file.Flush();
}

LogState& State() {
    // Built on first use so that a static initialiser elsewhere may already log; held
    // lines are written out when the program ends.
    static LogState state;
    static const bool flushAtExit = (std::atexit([] { Log::Flush(); }), true);
    (void)flushAtExit;
    return state;
}

bool AnyQuiet(const std::vector<LogCapture*>& captures) {
    return std::any_of(captures.begin(), captures.end(), [](const LogCapture* c) { return c->Quiet(); });
}

}  // namespace

void Log::WriteHeld(bool error, std::string_view text) {
    LogState& state = State();
    for (LogCapture* capture : state.captures) capture->Record(error, text);
    const std::string_view level = error ? "[error] " : "[info] ";
    // The line is made where it is held for stderr, or in the one reused buffer when a
    // quiet capture holds stderr back: no string of its own for each line.
    std::string& held = AnyQuiet(state.captures) ? state.line : state.pendingEcho;
    if (&held == &state.line) held.clear();
    const size_t start = held.size();
    held.append(level);
    held.append(text);
    held.push_back('\n');
    state.file.Write(std::string_view(held).substr(start));
    if (error || state.pendingEcho.size() >= kEchoBatch) FlushLocked(state);
}

void Log::Info(std::string_view text) { Write(false, text); }

void Log::Infos(std::initializer_list<std::string_view> lines) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    for (std::string_view line : lines) WriteHeld(false, line);
}

void Log::Error(std::string_view text) { Write(true, text); }

void Log::Write(bool error, std::string_view text) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    WriteHeld(error, text);
}

void Log::Flush() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    FlushLocked(state);
}

void Log::OpenFile(const std::filesystem::path& file) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.file.Open(file)) {
        std::string line = "[error] cannot open the log file " + file.string() + "\n";
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
}

void Log::CloseFile() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    FlushLocked(state);
    state.file.Close();
}

void Log::Attach(LogCapture* capture) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.captures.push_back(capture);
}

void Log::Detach(LogCapture* capture) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase(state.captures, capture);
}

}  // namespace platform
