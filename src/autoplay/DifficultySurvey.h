#pragma once
// The difficulty survey: plays N levels of each block of 60 with each player model in the
// real game scene on the headless engine, prints the figures per block and face count and
// writes one CSV line per level (tools/survey_plot.py draws the win rate by level from it).
// Every model plays the same boards: level k of a block is dealt from the same seed.
#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace platform {
class Engine;
}

class DifficultySurvey {
public:
    struct Options {
        int32_t levelsPerBlock = 60;
        int32_t blocks = 6;
        // The levels of each block to play, 1 to 60 (the K = 10 end alone: 57 to 60).
        int32_t firstInBlock = 1;
        int32_t lastInBlock = 60;
        uint64_t seed = 1;
        std::filesystem::path assets;
        std::filesystem::path csv;  // empty: no CSV
        std::FILE* out = stdout;
        // Days of daily boards to play instead of the campaign's levels, from firstDay
        // (days since 1970-01-01; 2027-01-01 unless set).
        int32_t dailyDays = 0;
        int64_t firstDay = 20819;
    };
    // Returns the program's exit code: 0, or 1 when a level never reached its result.
    static int Run(const Options& options);
    // Reads "FROM-TO" (levels within a block) into the options; false when it is not that.
    static bool ParseLevels(const char* text, Options& options);

private:
    static int PlayDailies(const Options& options, platform::Engine& engine);
    static int Play(const Options& options, const std::filesystem::path& scratch);
};
