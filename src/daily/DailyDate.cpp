/*
 * Converts dates to and from a day count that is 0 on 1970-01-01, reads and writes them as
 * YYYY-MM-DD, and gives the local day. Parse checks that the date exists; the conversions do not,
 * and expect a valid one.
 */
#include "daily/DailyDate.h"

#include <cstdio>
#include <ctime>

namespace daily {

namespace {
bool IsLeap(int32_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int32_t DaysIn(int32_t y, int32_t m) {
    static constexpr int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // m must be 1 to 12, as it indexes the table.
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}
}  // namespace

// Civil-calendar conversions after Howard Hinnant's days_from_civil / civil_from_days: exact
// for every proleptic Gregorian date, with no time zone or library calendar involved.
int64_t DailyDate::DayNumber() const {
    // Years run from March here, which puts the leap day last: 1970-01-01 counts as year 1969, mp
    // 10, doy 306.
    const int64_t y = month <= 2 ? year - 1 : year;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t mp = (month + 9) % 12;
    const int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

DailyDate DailyDate::FromDayNumber(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // The last term matters on one day in 400 years: doe 146096 gives 145999 / 365 = 399, and
    // without it the result would be 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    DailyDate d;
    d.day = static_cast<int32_t>(doy - (153 * mp + 2) / 5 + 1);
    d.month = static_cast<int32_t>(mp < 10 ? mp + 3 : mp - 9);
    d.year = static_cast<int32_t>(yoe + era * 400 + (d.month <= 2 ? 1 : 0));
    return d;
}

std::string DailyDate::ToString() const {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

std::optional<DailyDate> DailyDate::Parse(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    auto number = [&](size_t from, size_t count) -> std::optional<int32_t> {
        int32_t n = 0;
        for (size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9') return std::nullopt;
            n = n * 10 + (text[i] - '0');
        }
        return n;
    };
    const auto y = number(0, 4), m = number(5, 2), d = number(8, 2);
    // Tested left to right, so DaysIn sees a valid month; 2023-02-29 fails here, since that
    // February has 28 days.
    if (!y || !m || !d || *y < 1900 || *m < 1 || *m > 12 || *d < 1 || *d > DaysIn(*y, *m)) return std::nullopt;
    return DailyDate{*y, *m, *d};
}

DailyDate DailyDate::Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // tm counts years from 1900 and months from 0, so 124 and 2 mean March 2024.
    return DailyDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace daily
