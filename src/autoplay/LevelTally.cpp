/*
 * Turns the stored attempts into text; totals and block rates are recomputed from the full list at
 * each call, so nothing needs to be kept in step when a level is added.
 */
#include "autoplay/LevelTally.h"

#include <cstdio>

std::string LevelTally::Line(const LevelPlayed& l) {
    char buf[200];
    std::snprintf(buf, sizeof buf, "level=%d tiles=%d result=%s stars=%d seconds=%.1f taps=%d props=%d clock=%.1f",
                  l.level, l.tiles, l.won ? "won" : "lost", l.stars, static_cast<double>(l.seconds), l.taps,
                  l.propsUsed, static_cast<double>(l.clock));
    return buf;
}

// Level 60 falls in block 0 (59 / 60) and level 61 in block 1. Blocks without a played level get
// no entry.
std::map<int32_t, LevelTally::BlockRate> LevelTally::RatesByBlock() const {
    std::map<int32_t, BlockRate> rates;
    for (const LevelPlayed& l : played_) {
        // A level below 1 (never shown by the game) is counted with the first block.
        BlockRate& r = rates[l.level > 0 ? (l.level - 1) / kLevelsPerBlock : 0];
        ++r.played;
        if (l.won) ++r.won;
    }
    return rates;
}

std::string LevelTally::Summary() const {
    int32_t won = 0;
    for (const LevelPlayed& l : played_) won += l.won ? 1 : 0;
    std::string out = "autoplay: " + std::to_string(played_.size()) + " levels, won " + std::to_string(won) + ", lost " +
                      std::to_string(static_cast<int32_t>(played_.size()) - won) + "; win rate by block:";
    if (played_.empty()) return out + " none";
    for (const auto& [block, r] : RatesByBlock()) {
        char buf[96];
        // Block 1 prints as 61-120. The division is sound because an entry exists only once a
        // level was counted in it.
        std::snprintf(buf, sizeof buf, " %d-%d %.1f%% (%d/%d)", block * kLevelsPerBlock + 1,
                      (block + 1) * kLevelsPerBlock, 100.0 * r.won / r.played, r.won, r.played);
        out += buf;
    }
    return out;
}
