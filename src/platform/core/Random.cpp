#include "platform/core/Random.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace platform {
namespace {

uint64_t ClockSeed() {
    auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<uint64_t>(now) ^ (uint64_t{std::random_device{}()} << 32);
}

}  // namespace

std::mt19937_64 Random::engine_{ClockSeed()};

void Random::Seed(uint64_t seed) { engine_.seed(seed); }

void Random::SeedFromClock() { engine_.seed(ClockSeed()); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Drop the low values that would make some remainders one more likely than the others.
    uint64_t threshold = (0 - span) % span;
    uint64_t x;
    do {
        x = engine_();
    } while (x < threshold);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(x % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    // 53 bits over 2^53 - 1 steps reach both ends; fma keeps the rounding the same on
    // machines that would otherwise fuse the multiply and the add differently.
    constexpr double steps = 9007199254740991.0;
    double t = static_cast<double>(engine_() >> 11) / steps;
    double lo = minInclusive, hi = maxInclusive;
    double value = std::fma(hi - lo, t, lo);
    float result = static_cast<float>(value);
    return std::clamp(result, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

std::mt19937_64& Random::Engine() { return engine_; }

}  // namespace platform
