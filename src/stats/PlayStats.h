#pragma once
// The player's statistics: counters taken from what the game already sees happen (a result
// shown, a prop spent, a merge combo, time with the countdown running), kept in a small file
// of their own in the data folder and never in the campaign's keys or save file. The file
// is written atomically like the settings; a damaged one is logged and kept aside, and the
// counters start from zero while the campaign goes on untouched.
//
// File: the settings format, keys "Stats.*" (see the .cpp).
#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "board/PropsType.h"
#include "platform/data/Settings.h"

class PlayStats {
public:
    static constexpr const char* kFileName = "stats.json";
    static constexpr int kLevelsPerBlock = 60;

    // Reads the counters of `file` (missing: zeros).
    void Open(const std::filesystem::path& file);
    // Whether Open found the file damaged and moved it aside.
    bool KeptAside() const { return store_.KeptAside(); }

    // A result window shown for `level`: `stars` 1-3 a win, 0 a loss.
    void RecordResult(int32_t level, int32_t stars);
    void RecordPropUsed(PropsType prop, int32_t count = 1);
    void RecordCombo(int32_t combo);
    // Seconds of play; whole seconds are counted, the rest waits for the next call.
    void AddPlayTime(double seconds);

    int32_t LevelsWon() const;
    // Blocks of 60 levels with at least one result, from block 1 (levels 1-60).
    int32_t Blocks() const;
    int32_t WonInBlock(int32_t block) const;       // block from 0
    int32_t FinishedInBlock(int32_t block) const;  // wins and losses
    // Wins with 1, 2 or 3 stars.
    int32_t WinsWithStars(int32_t stars) const;
    int32_t PropsUsed(PropsType prop) const;
    int32_t SecondsPlayed() const;
    int32_t BestCombo() const;

    // Writes the file when a counter changed; false (logged) when it could not be written.
    bool Flush() { return store_.Flush(); }
    bool Dirty() const { return store_.Dirty(); }

private:
    int32_t Get(const std::string& key) const;
    void Add(const std::string& key, int32_t n);

    platform::Settings store_;
    double pendingSeconds_ = 0;
};
