#include "screens/SoundClips.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

struct ClipCase {
    const char* name;
    std::vector<int16_t> (*make)(int rate);
    double minSeconds;
    double maxSeconds;
};

// How a case reads in test listings.
void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }

class SoundClipsTest : public testing::TestWithParam<std::tuple<ClipCase, int>> {};

int Peak(const std::vector<int16_t>& samples) {
    int peak = 0;
    for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

TEST_P(SoundClipsTest, LastsAsLongAsPlannedAndStaysBelowClipping) {
    const auto& [clip, rate] = GetParam();
    const std::vector<int16_t> samples = clip.make(rate);
    const double seconds = static_cast<double>(samples.size()) / rate;
    EXPECT_GE(seconds, clip.minSeconds);
    EXPECT_LE(seconds, clip.maxSeconds);
    const int peak = Peak(samples);
    EXPECT_LT(peak, 32000);
    EXPECT_GT(peak, 3000) << "audible at all";
}

// Starting and ending in silence is what lets a sound start or loop without a click.
TEST_P(SoundClipsTest, StartsAndEndsAtSilence) {
    const auto& [clip, rate] = GetParam();
    const std::vector<int16_t> samples = clip.make(rate);
    ASSERT_GT(samples.size(), 10u);
    EXPECT_LT(std::abs(samples.front()), 64);
    EXPECT_LT(std::abs(samples.back()), 64);
    EXPECT_LT(std::abs(samples[samples.size() - 2]), 64);
}

INSTANTIATE_TEST_SUITE_P(
    Clips, SoundClipsTest,
    testing::Combine(testing::Values(ClipCase{"ButtonClick", SoundClips::ButtonClick, 0.03, 0.05},
                                     ClipCase{"TileTap", SoundClips::TileTap, 0.05, 0.09},
                                     ClipCase{"MergeChime", SoundClips::MergeChime, 0.3, 0.4},
                                     ClipCase{"CalmLoop", SoundClips::CalmLoop, 30, 60}),
                     testing::Values(44100, 22050)),
    [](const testing::TestParamInfo<std::tuple<ClipCase, int>>& info) {
        return std::string(std::get<0>(info.param).name) + "At" + std::to_string(std::get<1>(info.param));
    });

// The seam of the loop: the tune has faded out before its end, and its first notes swell
// from silence rather than starting at full strength, or the seam is heard every half minute for as long as the game
// runs.
TEST(SoundClipsLoopTest, TheLoopSeamIsQuietAndSmooth) {
    const int rate = 44100;
    const std::vector<int16_t> music = SoundClips::CalmLoop(rate);
    const int peak = Peak(music);
    const std::vector<int16_t> lastTenMs(music.end() - rate / 100, music.end());
    const std::vector<int16_t> firstMs(music.begin(), music.begin() + rate / 1000);
    EXPECT_LT(Peak(lastTenMs), peak / 50);
    EXPECT_LT(Peak(firstMs), peak / 20);
}

}  // namespace
