/*
 * Checks that "#" with six or eight hex digits, in either letter case, becomes channels of value /
 * 255, alpha being 1 when absent, and that malformed text or null is refused.
 */
#include <gtest/gtest.h>

#include "platform/core/Math.h"

namespace {

using platform::Color;

TEST(ColorTest, ParsesRgbAndRgba) {
    Color c;
    ASSERT_TRUE(Color::Parse("#FF8000", c));
    EXPECT_EQ(c, (Color{1.0f, 128 / 255.0f, 0.0f, 1.0f}));
    ASSERT_TRUE(Color::Parse("#ff800040", c));
    EXPECT_EQ(c, (Color{1.0f, 128 / 255.0f, 0.0f, 64 / 255.0f}));
}

class BadColorTest : public ::testing::TestWithParam<const char*> {};

TEST_P(BadColorTest, AnythingElseIsOpaqueWhiteAndFalse) {
    // Starts as transparent black, so a parser that leaves the output untouched on failure is
    // caught.
    Color c{0, 0, 0, 0};
    EXPECT_FALSE(Color::Parse(GetParam(), c));
    EXPECT_EQ(c, Color::White());
}

INSTANTIATE_TEST_SUITE_P(Malformed, BadColorTest,
                         ::testing::Values(nullptr, "", "#", "FF8000", "#FF800", "#FF80001", "#GG8000", "#FF8000FF00",
                                           "#ff 000"));

}  // namespace
