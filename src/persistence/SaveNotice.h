#pragma once
// What the player must be told, not only the log: a save that could not be written (a
// read-only folder, a full disk) or a damaged file kept aside. Persistence posts a short
// line here; the home page shows it once. Frame thread only.
#include <optional>
#include <string>

class SaveNotice {
public:
    // A failed write is told once per run, however many saves fail after it.
    static void PostWriteFailed();
    static void PostKeptAside(const std::string& what);
    // The line not yet shown, if any; taking it means it was shown.
    static std::optional<std::string> Take();
    static void Reset();

private:
    static void Post(std::string line);
    static inline std::optional<std::string> pending_;
    static inline bool toldWriteFailed_ = false;
};
