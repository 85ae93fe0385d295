#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "platform/core/Random.h"

namespace {

using platform::Random;

TEST(RandomTest, SameSeedSameNumbersOnEveryPlatform) {
    // Fixed by the definition of mt19937_64 and by our own mapping, not by the standard
    // library's distributions, so these numbers hold for every compiler.
    Random::Seed(42);
    std::vector<int> ints;
    for (int i = 0; i < 6; ++i) ints.push_back(Random::Range(0, 100));
    EXPECT_EQ(ints, (std::vector<int>{6, 24, 50, 62, 81, 28}));
    EXPECT_EQ(Random::Range(-1.0f, 1.0f), 0.149140611f);
}

TEST(RandomTest, EngineIsTheStandardMersenneTwister) {
    Random::Seed(5489);  // the engine's own default seed, for which the standard gives this value
    Random::Engine().discard(9999);
    EXPECT_EQ(Random::Engine()(), 9981545732273789042ull);
}

TEST(RandomTest, IntRangeStaysInsideAndReachesBothEnds) {
    Random::Seed(7);
    std::array<int, 5> seen{};
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        ++seen[static_cast<size_t>(v + 2)];
    }
    for (int count : seen) EXPECT_GT(count, 300);  // 400 expected each
}

TEST(RandomTest, EmptyOrReversedIntRangeGivesTheMinimum) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    int full = Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(full, std::numeric_limits<int>::max());
}

TEST(RandomTest, FloatRangeIsInclusiveAndOrderFree) {
    Random::Seed(3);
    for (int i = 0; i < 1000; ++i) {
        float v = Random::Range(2.0f, -1.0f);
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 2.0f);
    }
    EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}

}  // namespace
