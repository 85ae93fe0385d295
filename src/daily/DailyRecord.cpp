/*
 * Applies the streak, best-time and reward rules to a record in memory, and moves that record to
 * and from its JSON file. Dates are stored as text and turned into day numbers whenever they are
 * compared. The recording functions change only the record they are given, so a caller must store
 * it afterwards to keep the change.
 */
#include "daily/DailyRecord.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/core/Log.h"
#include "platform/data/Files.h"
#include "platform/data/Json.h"

namespace daily {

namespace {
// Empty and malformed text both give none, so the streak rules read either as "no date yet";
// Problem tells the two apart.
std::optional<int64_t> DayOf(const std::string& text) {
    if (auto d = DailyDate::Parse(text)) return d->DayNumber();
    return std::nullopt;
}

// Adds an entry when the date has none. The reference points into the vector, so a later append
// may invalidate it.
DailyDay& EntryOf(DailyRecord& record, const DailyDate& date) {
    const std::string key = date.ToString();
    for (DailyDay& d : record.days)
        if (d.date == key) return d;
    record.days.push_back(DailyDay{key});
    return record.days.back();
}

// A best of 0 means no time yet, so any positive time beats it; a time of 0 or less never counts,
// and an equal time is not quicker.
bool Quicker(float seconds, float best) { return seconds > 0 && (best <= 0 || seconds < best); }
}  // namespace

// The pointer goes stale once RecordStart or RecordWin appends a day.
const DailyDay* DailyRecord::Find(const DailyDate& date) const {
    const std::string key = date.ToString();
    for (const DailyDay& d : days)
        if (d.date == key) return &d;
    return nullptr;
}

int32_t DailyRecord::Played() const {
    int32_t n = 0;
    for (const DailyDay& d : days) n += d.played;
    return n;
}

int32_t DailyRecord::Won() const {
    return static_cast<int32_t>(std::count_if(days.begin(), days.end(), [](const DailyDay& d) { return d.won; }));
}

// A lapsed run is only hidden here: the stored count stays until RecordWin restarts it at 1.
int32_t DailyRecord::CurrentStreak(const DailyDate& today) const {
    const auto last = DayOf(lastWonDate);
    if (!last) return 0;
    // A day without a win between the last win and today ends the run.
    return today.DayNumber() - *last <= 1 ? currentStreak : 0;
}

// Follows RecordWin's streak rule without changing anything. With a run of 4 last won on the 10th,
// the 11th gives 5 and the 13th gives 1.
int32_t DailyRecord::StreakIfWon(const DailyDate& date) const {
    const DailyDay* day = Find(date);
    const auto last = DayOf(lastWonDate);
    if ((day && day->won) || (last && date.DayNumber() <= *last)) return CurrentStreak(date);
    return last && date.DayNumber() == *last + 1 ? currentStreak + 1 : 1;
}

void RecordStart(DailyRecord& record, const DailyDate& date) { ++EntryOf(record, date).played; }

DailyWin RecordWin(DailyRecord& record, const DailyDate& date, float seconds) {
    DailyWin win;
    DailyDay& day = EntryOf(record, date);
    // A win with no recorded start still counts as one board played.
    if (day.played < 1) day.played = 1;
    win.bestTime = Quicker(seconds, record.bestSeconds);
    if (win.bestTime) record.bestSeconds = seconds;
    if (Quicker(seconds, day.bestSeconds)) day.bestSeconds = seconds;
    // Must be read before the flag is set on the next line, or no win would be the day's first.
    win.firstOfDay = !day.won;
    day.won = true;
    const int64_t today = date.DayNumber();
    if (win.firstOfDay) {
        const auto last = DayOf(record.lastWonDate);
        // Only a date after the last one won moves the streak: a clock set back to an
        // earlier day can win that day's board, but gains nothing for it.
        if (!last || today > *last) {
            record.currentStreak = last && today == *last + 1 ? record.currentStreak + 1 : 1;
            record.bestStreak = std::max(record.bestStreak, record.currentStreak);
            record.lastWonDate = date.ToString();
            win.streakGained = true;
        }
        // Payment has its own date, separate from the streak's. If the 10th was the last date
        // paid, a first win of the 9th pays nothing and one of the 11th pays.
        const auto paid = DayOf(record.lastPaidDate);
        if (!paid || today > *paid) {
            record.lastPaidDate = date.ToString();
            win.paid = true;
        }
    }
    win.streak = record.CurrentStreak(date);
    return win;
}

// Load and Store both accept the empty path: Load gives an empty record with writing disallowed,
// Store returns false.
std::filesystem::path DailyRecordFile::DefaultPath() {
    if (!platform::Files::HasDataFolder()) return {};
    return platform::Files::DataFolder() / kFileName;
}

std::string DailyRecordFile::Problem(const DailyRecord& r) {
    if (r.currentStreak < 0 || r.bestStreak < 0 || r.currentStreak > r.bestStreak) return "streak counts out of range";
    if (!r.lastWonDate.empty() && !DayOf(r.lastWonDate)) return "lastWonDate is not a date";
    if (!r.lastPaidDate.empty() && !DayOf(r.lastPaidDate)) return "lastPaidDate is not a date";
    // The negated comparison also rejects NaN, which a plain "less than zero" test would let
    // through.
    if (!(r.bestSeconds >= 0) || !std::isfinite(r.bestSeconds)) return "bestSeconds out of range";
    for (const DailyDay& d : r.days) {
        if (!DayOf(d.date)) return "a day's date \"" + d.date + "\" is not a date";
        if (d.played < 0 || !(d.bestSeconds >= 0) || !std::isfinite(d.bestSeconds)) return "day " + d.date + " out of range";
    }
    return {};
}

DailyRecord DailyRecordFile::Load(const std::filesystem::path& file, bool* mayWrite) {
    DailyRecord record;
    // Set before the early returns, so a file that does not exist yet may still be written.
    if (mayWrite) *mayWrite = !file.empty();
    if (file.empty()) return record;
    platform::Files::RemoveStaleTemporaries(file);
    if (!platform::Files::Exists(file)) return record;
    std::string problem;
    try {
        platform::FromJson(platform::Files::ReadAll(file), record);
        problem = Problem(record);
    } catch (const std::exception& e) {
        problem = e.what();
    }
    if (problem.empty()) return record;
    std::string message = "daily record " + file.string() + " is damaged (" + problem + ")";
    try {
        message += "; kept it as " + platform::Files::KeepAside(file, "damaged").string() + " and started from zero";
    } catch (const std::exception& e) {
        message += "; could not keep it aside (" + std::string(e.what()) + "); started from zero and will not write it";
        if (mayWrite) *mayWrite = false;
    }
    platform::Log::Error(message);
    // A fresh record, because the local one may already hold values read from the damaged file.
    return DailyRecord{};
}

bool DailyRecordFile::Store(const std::filesystem::path& file, const DailyRecord& record) {
    if (file.empty()) return false;
    try {
        // Reflect is not a const member, so serialization works on a mutable copy.
        DailyRecord copy = record;
        platform::Files::WriteAtomic(file, platform::ToJson(copy));
        return true;
    } catch (const std::exception& e) {
        platform::Log::Error("daily record " + file.string() + " not written (" + e.what() + ")");
        return false;
    }
}

}  // namespace daily
