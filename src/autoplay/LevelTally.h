#pragma once
// The autoplay player's scorecard: one line per level played (an attempt that ended in the
// result window and was left by continue or restart) and the summary with the win rate
// per block of 60 levels, the block a level's layout and faces are drawn from.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct LevelPlayed {
    int32_t level = 0;
    int32_t tiles = 0;       // tiles on the board when play began
    bool won = false;
    int32_t stars = 0;
    float seconds = 0;       // game time from the first look to the result
    int32_t taps = 0;        // clicks on tiles
    int32_t propsUsed = 0;   // hint, backstep, refresh and resurrect presses that took effect
    float clock = 0;         // game time since the program started, when the result was left
};

class LevelTally {
public:
    static constexpr int32_t kLevelsPerBlock = 60;

    void Add(const LevelPlayed& level) { played_.push_back(level); }
    size_t count() const { return played_.size(); }
    const std::vector<LevelPlayed>& played() const { return played_; }

    // "level=12 tiles=96 result=won stars=3 seconds=41.2 taps=98 props=1 clock=523.4"
    static std::string Line(const LevelPlayed& level);
    // "autoplay: 10 levels, won 9, lost 1; win rate by block: 1-60 90.0% (9/10)"
    std::string Summary() const;

    struct BlockRate {
        int32_t won = 0;
        int32_t played = 0;
    };
    // Keyed by block index (levels 1-60 are block 0).
    std::map<int32_t, BlockRate> RatesByBlock() const;

private:
    std::vector<LevelPlayed> played_;
};
