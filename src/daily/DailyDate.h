#pragma once
// A calendar date as the daily challenge counts days: the player's local date, written
// YYYY-MM-DD, and a day number (days since 1970-01-01) so that "the next day" and "a day
// missed" are plain arithmetic, leap years and month ends included.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace daily {

struct DailyDate {
    int32_t year = 1970;
    int32_t month = 1;  // 1-12
    int32_t day = 1;    // 1-31

    // Days since 1970-01-01 (negative before it).
    int64_t DayNumber() const;
    static DailyDate FromDayNumber(int64_t days);
    std::string ToString() const;  // "2026-12-24"
    // Strictly YYYY-MM-DD of a real day (years 1900-9999); none for anything else.
    static std::optional<DailyDate> Parse(std::string_view text);
    // The date the player's clock shows now, in the local time zone.
    static DailyDate Today();
    bool operator==(const DailyDate&) const = default;
};

}  // namespace daily
