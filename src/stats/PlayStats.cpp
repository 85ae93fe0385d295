/*
 * Turns what happens in play into named integer counters in a settings store and reads them back.
 * Sums go through Add, which starts from the bounded value Get returns; the best combo and the
 * number of blocks are high-water marks, written only when they rise. Writers and readers build
 * their keys with the same helpers, so both sides meet at one name. The header's Flush writes
 * changes out.
 */
#include "stats/PlayStats.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/core/Log.h"

namespace {
// Keys of the file: one counter each. Blocks are numbered from 1 as the player reads them.
constexpr const char* kWon = "Stats.LevelsWon";
constexpr const char* kSeconds = "Stats.SecondsPlayed";
constexpr const char* kBestCombo = "Stats.BestCombo";
constexpr const char* kBlocks = "Stats.Blocks";
// A block past this is counted in it: the campaign ends long before.
constexpr int32_t kMostBlocks = 100;

// `block` counts from 0, the key from 1: block 0 of "Won" is "Stats.Won.Block1".
std::string BlockKey(const char* what, int32_t block) { return std::string("Stats.") + what + ".Block" + std::to_string(block + 1); }
std::string StarKey(int32_t stars) { return "Stats.Wins." + std::to_string(stars) + "Stars"; }
std::string PropKey(PropsType prop) {
    switch (prop) {
        case PropsType::hint: return "Stats.Props.Hint";
        case PropsType::backstep: return "Stats.Props.Backstep";
        case PropsType::refresh: return "Stats.Props.Refresh";
    }
    return "Stats.Props.Other";
}
}  // namespace

void PlayStats::Open(const std::filesystem::path& file) {
    store_.Open(file);
    // A fraction of a second left from an earlier file must not count in this one.
    pendingSeconds_ = 0;
    if (store_.KeptAside())
        platform::Log::Error("statistics " + file.string() + " were damaged: counting starts again from zero");
}

// Every stored number is bounded at use: a hand-edited negative count reads as zero.
int32_t PlayStats::Get(const std::string& key) const { return std::max(0, store_.GetInt(key, 0)); }

void PlayStats::Add(const std::string& key, int32_t n) {
    if (n <= 0) return;
    // Summed in 64 bits, so a counter near the int32_t limit stops there instead of overflowing.
    const int64_t sum = static_cast<int64_t>(Get(key)) + n;
    store_.SetInt(key, static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max())));
}

void PlayStats::RecordResult(int32_t level, int32_t stars) {
    // Level 60 gives 59 / 60 = block 0 and level 61 gives block 1. A level below 1 counts as level
    // 1, and levels from 5941 on share block 99.
    const int32_t block = std::clamp((std::max(level, 1) - 1) / kLevelsPerBlock, 0, kMostBlocks - 1);
    if (block + 1 > Get(kBlocks)) store_.SetInt(kBlocks, block + 1);
    // Counted before a loss returns, as the win rate divides by wins and losses together.
    Add(BlockKey("Finished", block), 1);
    if (stars <= 0) return;
    Add(kWon, 1);
    Add(BlockKey("Won", block), 1);
    Add(StarKey(std::min(stars, 3)), 1);
}

void PlayStats::RecordPropUsed(PropsType prop, int32_t count) { Add(PropKey(prop), count); }

void PlayStats::RecordCombo(int32_t combo) {
    if (combo > Get(kBestCombo)) store_.SetInt(kBestCombo, combo);
}

void PlayStats::AddPlayTime(double seconds) {
    // The negated test also turns NaN away; an infinite value would leave NaN in the remainder.
    if (!(seconds > 0) || !std::isfinite(seconds)) return;
    pendingSeconds_ += seconds;
    const double whole = std::floor(pendingSeconds_);
    if (whole < 1) return;
    // With 0.6 waiting, 0.7 more makes 1.3: one second is counted and 0.3 waits on.
    pendingSeconds_ -= whole;
    Add(kSeconds, static_cast<int32_t>(std::min(whole, 1e9)));
}

int32_t PlayStats::LevelsWon() const { return Get(kWon); }
// Bounded again on reading, since callers loop up to it.
int32_t PlayStats::Blocks() const { return std::min(Get(kBlocks), kMostBlocks); }
int32_t PlayStats::WonInBlock(int32_t block) const { return Get(BlockKey("Won", block)); }
int32_t PlayStats::FinishedInBlock(int32_t block) const { return Get(BlockKey("Finished", block)); }
int32_t PlayStats::WinsWithStars(int32_t stars) const { return Get(StarKey(stars)); }
int32_t PlayStats::PropsUsed(PropsType prop) const { return Get(PropKey(prop)); }
int32_t PlayStats::SecondsPlayed() const { return Get(kSeconds); }
int32_t PlayStats::BestCombo() const { return Get(kBestCombo); }
