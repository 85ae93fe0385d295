#pragma once
// The program's log. Every line goes to stderr and, while a log file is open, to that file
// as well, one flushed line at a time so that a crash loses nothing already said. The save
// writer runs on a thread of its own, so every entry point is safe to call from any thread.
#include <filesystem>
#include <initializer_list>
#include <string_view>

namespace platform {

class LogCapture;

class Log {
public:
    // A line about normal operation: "[info] text".
    static void Info(std::string_view text);
    // Several info lines in a row, each as Info would write it: one lock for all of them
    // (level generation says three lines for every cell of every floor).
    static void Infos(std::initializer_list<std::string_view> lines);
    // A line about something that went wrong and was recovered from: "[error] text".
    static void Error(std::string_view text);
    // Also append every later line to this file (created when missing), kept bounded: it
    // is moved aside to "<file>.old" past 4 MB, and a line repeated at once is counted
    // rather than written again (see LogFile). A file that cannot be opened is reported on
    // stderr and logging goes on without it.
    static void OpenFile(const std::filesystem::path& file);
    // Stop writing to the log file; a no-op when none is open.
    static void CloseFile();
    // Writes out held info lines (the engine calls it at the end of every frame; errors
    // write at once).
    static void Flush();

private:
    friend class LogCapture;
    static void Write(bool error, std::string_view text);
    static void WriteHeld(bool error, std::string_view text);  // with the log's lock held
    static void Attach(LogCapture* capture);
    static void Detach(LogCapture* capture);
};

}  // namespace platform
