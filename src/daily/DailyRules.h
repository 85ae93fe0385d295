#pragma once
// The daily challenge's rule set, harder than any campaign level: more face kinds, the
// deepest layouts, one fixed countdown with nothing added per merge, and a deal whose
// triples interleave along its clearing order, so the board is solvable but not by taking
// whatever pair shows first. Everything a designer would tune is here.
#include <cstdint>

namespace daily {

struct DailyRules {
    static constexpr int32_t kFewestFaces = 12;
    static constexpr int32_t kMostFaces = 16;
    // Floors asked of a generated layout: the campaign's deepest block.
    static constexpr int32_t kFloors = 6;
    // A layout whose floors stop growing before the last one asked is not deep enough for
    // the daily: the date's next seed is tried instead.
    static constexpr int32_t kFewestFloorsReached = kFloors;
    // The deal's clearing order holds at most this many unfinished triples at once, with at
    // most this many tiles in the tray: two slots are left for a player's detour.
    static constexpr int32_t kMostOpenTriples = 3;
    static constexpr int32_t kMostHeld = 5;
    // Out of 100: how often the deal starts another triple when it may.
    static constexpr int32_t kOpenChance = 55;
    // Seconds on the countdown, fixed for the day.
    static constexpr float kCountdownSeconds = 240.0f;
    static constexpr int32_t kWinCoins = 30;
    // The solver's bound per board; a board it cannot prove within it gives way to the
    // next seed of the day.
    static constexpr uint64_t kSolverStates = 200000;
    static constexpr int32_t kSeedsPerDay = 12;
};

}  // namespace daily
