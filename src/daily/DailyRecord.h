#pragma once
// The player's daily record, kept in its own small file in the data folder ("daily.json"),
// never in the campaign's keys or save file: each date's tries and win, the streak of
// consecutive days won, the best time. The rules of the streak and of the once-a-day reward
// live here, apart from any screen, so the statistics page can read the same record.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "daily/DailyDate.h"

namespace daily {

struct DailyDay {
    std::string date;        // YYYY-MM-DD
    int32_t played = 0;      // boards started on that date
    bool won = false;
    float bestSeconds = 0;   // quickest win of that date's board, 0 before one

    template <class V>
    void Reflect(V& v) {
        v("date", date);
        v("played", played);
        v("won", won);
        v("bestSeconds", bestSeconds);
    }
};

struct DailyRecord {
    std::vector<DailyDay> days;   // in the order first played
    int32_t currentStreak = 0;    // consecutive days won, ending with lastWonDate
    int32_t bestStreak = 0;
    std::string lastWonDate;      // the latest date won ("" before any)
    std::string lastPaidDate;     // the latest date whose win was paid
    float bestSeconds = 0;        // quickest win of any date, 0 before one

    template <class V>
    void Reflect(V& v) {
        v("days", days);
        v("currentStreak", currentStreak);
        v("bestStreak", bestStreak);
        v("lastWonDate", lastWonDate);
        v("lastPaidDate", lastPaidDate);
        v("bestSeconds", bestSeconds);
    }

    const DailyDay* Find(const DailyDate& date) const;
    int32_t Played() const;  // boards started, all dates
    int32_t Won() const;     // dates won
    // The streak as the player sees it on `today`: the stored run while its last win is
    // today or yesterday (or later, when the clock has been set back), else 0.
    int32_t CurrentStreak(const DailyDate& today) const;
    // The streak a win of `date`'s board would show, the board not played to a win yet or
    // already won: what a loss puts at stake.
    int32_t StreakIfWon(const DailyDate& date) const;
};

// What a win changed.
struct DailyWin {
    bool firstOfDay = false;  // the date's board had not been won before
    bool streakGained = false;
    bool paid = false;        // the reward is due now (once per date, never for a date
                              // earlier than one already paid)
    bool bestTime = false;    // quicker than every earlier win
    int32_t streak = 0;       // the current streak after the win
};

// A board of `date` was started.
void RecordStart(DailyRecord& record, const DailyDate& date);
// The board of `date` (the date it was opened on) was cleared in `seconds`.
DailyWin RecordWin(DailyRecord& record, const DailyDate& date, float seconds);

// Reading and writing the file. A file that cannot be read or does not hold a sound record
// is kept aside beside itself (never written over), logged, and the record starts empty.
class DailyRecordFile {
public:
    static constexpr const char* kFileName = "daily.json";
    // The record's file in the data folder; empty when the run has no data folder.
    static std::filesystem::path DefaultPath();
    // `mayWrite` is set false when a damaged file could not be moved away: then nothing
    // may be written over it.
    static DailyRecord Load(const std::filesystem::path& file, bool* mayWrite = nullptr);
    // Written as one step; false (logged) when it could not be.
    static bool Store(const std::filesystem::path& file, const DailyRecord& record);
    // Why a read record cannot be trusted ("" when it can): bad dates, negative counts.
    static std::string Problem(const DailyRecord& record);
};

}  // namespace daily
