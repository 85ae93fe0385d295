#pragma once
// The one random generator the whole program shares. It starts seeded from the clock, so
// each run deals differently; tests and the --seed flag seed it to replay a run exactly.
// The mapping from engine output to ranges is our own (the standard distributions differ
// between libraries), so a seed gives the same numbers on every platform.
#include <cstdint>
#include <random>

namespace platform {

class Random {
public:
    static void Seed(uint64_t seed);
    static void SeedFromClock();
    // Uniform over [minInclusive, maxExclusive); min itself when max <= min.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform over [minInclusive, maxInclusive]; the bounds may come in either order.
    static float Range(float minInclusive, float maxInclusive);
    // For algorithms that want the engine itself.
    static std::mt19937_64& Engine();

private:
    static std::mt19937_64 engine_;
};

}  // namespace platform
