/*
 * Formats the streak row; a null source reads the same as one without streaks.
 */
#include "daily/DailyStreakSource.h"

std::string DailyStreakSource::Text(const DailyStreakSource* source) {
    const std::optional<Streaks> s = source ? source->DailyStreaks() : std::nullopt;
    if (!s) return "\xE2\x80\x94";
    return std::to_string(s->current) + (s->current == 1 ? " day" : " days") + " (best " + std::to_string(s->best) + ")";
}
