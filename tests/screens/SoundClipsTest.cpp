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
                                     ClipCase{"MergeChime", [](int r) { return SoundClips::MergeChime(r); }, 0.3, 0.4},
                                     ClipCase{"MergeChimeUp7", [](int r) { return SoundClips::MergeChime(r, 7); }, 0.3, 0.4},
                                     ClipCase{"DangerTick", SoundClips::DangerTick, 0.04, 0.08},
                                     ClipCase{"WinSting", SoundClips::WinSting, 0.8, 1.5},
                                     ClipCase{"LossSting", SoundClips::LossSting, 0.6, 1.2},
                                     ClipCase{"StarChime", [](int r) { return SoundClips::StarChime(r, 0); }, 0.3, 0.6},
                                     ClipCase{"CalmLoop", SoundClips::CalmLoop, 30, 60}),
                     testing::Values(44100, 22050)),
    [](const testing::TestParamInfo<std::tuple<ClipCase, int>>& info) {
        return std::string(std::get<0>(info.param).name) + "At" + std::to_string(std::get<1>(info.param));
    });

// Zero crossings per second follow the pitch: a combo's raised chime must sound higher,
// step by step, or the player hears no climb.
int Crossings(const std::vector<int16_t>& samples) {
    int n = 0;
    for (size_t i = 1; i < samples.size(); ++i) n += (samples[i - 1] < 0) != (samples[i] < 0);
    return n;
}

TEST(SoundClipsPitchTest, EachComboStepRingsHigherThanTheLast) {
    int previous = 0;
    for (int semitones : {0, 2, 4, 7}) {
        const int crossings = Crossings(SoundClips::MergeChime(44100, semitones));
        EXPECT_GT(crossings, previous * 1.05) << semitones << " semitones up";
        previous = crossings;
    }
    EXPECT_LT(Crossings(SoundClips::StarChime(44100, 0)), Crossings(SoundClips::StarChime(44100, 2)));
}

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
