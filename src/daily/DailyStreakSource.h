#pragma once
// The daily challenge's streaks as the statistics page reads them: a component of the
// game scene that keeps the daily record implements this, and the page finds it by type,
// so the page needs nothing of how that record is kept. With none in the scene, or no
// record yet, the page's row reads "—".
#include <optional>
#include <string>

class DailyStreakSource {
public:
    struct Streaks {
        int current = 0;  // consecutive days won up to today
        int best = 0;
    };
    virtual ~DailyStreakSource() = default;
    virtual std::optional<Streaks> DailyStreaks() const = 0;

    // The row's text: "3 days (best 7)", or "—" without a record.
    static std::string Text(const DailyStreakSource* source);
};
