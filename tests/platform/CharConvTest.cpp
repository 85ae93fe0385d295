// The portable float spelling the browser build uses must give the desktop's bytes: the
// standard library's own to_chars / from_chars are the reference here.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>

#include "platform/core/CharConv.h"

namespace {

namespace portable = platform::charconv::portable;
using platform::charconv::Format;

// The plain overload writes the shortest text that reads back to the same value, in fixed or
// scientific form, whichever is shorter: 100 stays "100", while 1e20 becomes "1e+20".
template <class F>
std::string Standard(F v, Format format) {
    char buffer[512];
    auto r = format == Format::Scientific ? std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific)
                                          : std::to_chars(buffer, buffer + sizeof buffer, v);
    // to_chars writes no terminating zero, so the end comes from r.ptr.
    return std::string(buffer, r.ptr);
}

template <class F>
std::string Portable(F v, Format format) {
    char buffer[512];
    auto r = portable::ToChars(buffer, buffer + sizeof buffer, v, format);
    EXPECT_EQ(r.ec, std::errc());
    return std::string(buffer, r.ptr);
}

// Every bit pattern is as likely as any other, so tiny, huge, whole and denormal values
// all come up; a second run draws from the range tile positions live in.
template <class F, class Bits>
void CompareRandom(uint64_t seed, int count) {
    std::mt19937_64 random(seed);
    int compared = 0;
    for (int i = 0; i < count; ++i) {
        // The cast keeps the low 32 bits of the draw for float and all 64 for double.
        const F v = std::bit_cast<F>(static_cast<Bits>(random()));
        // Infinities and NaNs are left to the reading cases below; a NaN's bits would not survive
        // being spelled as text.
        if (!std::isfinite(v)) continue;
        for (Format format : {Format::General, Format::Scientific}) {
            const std::string expected = Standard(v, format);
            ASSERT_EQ(Portable(v, format), expected) << "bits " << std::bit_cast<Bits>(v);
            // The portable reader is given the standard library's text, not the portable writer's,
            // so matching mistakes in the two cannot cancel out.
            F back{};
            auto r = portable::FromChars(expected.data(), expected.data() + expected.size(), back);
            ASSERT_EQ(r.ec, std::errc()) << expected;
            ASSERT_EQ(r.ptr, expected.data() + expected.size()) << expected;
            // Comparing bits tells -0.0 from 0.0, which == would treat as equal.
            ASSERT_EQ(std::bit_cast<Bits>(back), std::bit_cast<Bits>(v)) << expected;
        }
        ++compared;
    }
    // Only about 1 in 256 random floats and 1 in 2048 doubles is not finite, so falling under nine
    // tenths means the loop skipped values it should have compared.
    EXPECT_GT(compared, count * 9 / 10);
}

TEST(CharConvTest, RandomFloatsSpellAsTheStandardLibrarySpellsThem) { CompareRandom<float, uint32_t>(1, 100000); }

TEST(CharConvTest, RandomDoublesSpellAsTheStandardLibrarySpellsThem) { CompareRandom<double, uint64_t>(2, 40000); }

TEST(CharConvTest, BoardCoordinatesAndWholeNumbersSpellTheSame) {
    std::mt19937 random(3);
    std::uniform_real_distribution<float> position(-20.0f, 20.0f);
    std::uniform_int_distribution<int> whole(-20000000, 20000000);
    for (int i = 0; i < 30000; ++i) {
        // Besides plain coordinates this takes whole numbers beyond 2^24, where floats are 2
        // apart, multiples of an eighth, large products, and the float just above each power of
        // two from 2^-30 to 2^29.
        for (float v : {position(random), static_cast<float>(whole(random)), std::round(position(random) * 8) / 8,
                        static_cast<float>(whole(random)) * 1e6f, std::nextafter(1.0f, 2.0f) * std::ldexp(1.0f, i % 60 - 30)}) {
            ASSERT_EQ(Portable(v, Format::General), Standard(v, Format::General)) << v;
            ASSERT_EQ(Portable(v, Format::Scientific), Standard(v, Format::Scientific)) << v;
        }
    }
}

TEST(CharConvTest, EdgeValuesSpellTheSame) {
    // Includes both zeros, the smallest denormal, the smallest normal and the largest float, and
    // 2^23 and 2^24, around which floats stop holding fractions and then odd numbers.
    for (float v : {0.0f, -0.0f, 1.0f, -1.0f, 100.0f, 1e20f, 475674976.0f, 16777216.0f, 0.1f, 1e-45f, 1.17549435e-38f,
                    3.40282347e38f, 8388608.0f, 1e7f, 123456.0f, 0.5f, 2.0f, 1024.0f})
        for (Format format : {Format::General, Format::Scientific})
            EXPECT_EQ(Portable(v, format), Standard(v, format)) << v;
    // 1e22 is the largest power of ten a double holds exactly; 1e23 has to be rounded.
    for (double v : {0.0, 5e-324, 1.7976931348623157e308, 1e22, 1e23, 0.3, 2.2250738585072014e-308})
        for (Format format : {Format::General, Format::Scientific})
            EXPECT_EQ(Portable(v, format), Standard(v, format)) << v;
}

struct ReadCase {
    const char* text;
};

class CharConvReadTest : public testing::TestWithParam<ReadCase> {};

// Where the text stops, whether it is refused and what value comes out all match.
TEST_P(CharConvReadTest, ReadsWhatTheStandardLibraryReads) {
    const std::string text = GetParam().text;
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars leaves its output alone on failure, so 42 must survive a refused text such as
    // "abc"; a reader that stores 0 there is caught.
    float expected = 42.0f, got = 42.0f;
    auto e = std::from_chars(first, last, expected);
    auto g = portable::FromChars(first, last, got);
    EXPECT_EQ(g.ec, e.ec);
    // Compares how far each reader got: "12abc" ends after 2 characters, and "1e+" after 1 because
    // its exponent has no digits.
    EXPECT_EQ(g.ptr - first, e.ptr - first);
    // NaN equals nothing, itself included, so it needs a check of its own.
    if (!std::isnan(expected)) {
        EXPECT_EQ(std::bit_cast<uint32_t>(got), std::bit_cast<uint32_t>(expected));
    } else {
        EXPECT_TRUE(std::isnan(got));
    }
    // Double is read separately because its range differs: "1e50" overflows a float but is an
    // ordinary double, while "1e400" overflows both.
    double expectedD = 42.0, gotD = 42.0;
    auto ed = std::from_chars(first, last, expectedD);
    auto gd = portable::FromChars(first, last, gotD);
    EXPECT_EQ(gd.ec, ed.ec);
    EXPECT_EQ(gd.ptr - first, ed.ptr - first);
    if (!std::isnan(expectedD)) {
        EXPECT_EQ(gotD, expectedD);
    }
}

// "1.0000000596046448" lies just above the midpoint between 1 and the next float, so rounding to
// double first and then to float would wrongly give 1. "7e-46" is just under half the smallest
// denormal float, and "3.4028236e38" just past the point where floats overflow.
INSTANTIATE_TEST_SUITE_P(Texts, CharConvReadTest,
                         testing::Values(ReadCase{"1.5"}, ReadCase{"-0.0"}, ReadCase{"+1"}, ReadCase{" 1"},
                                         ReadCase{"0x10"}, ReadCase{"1e"}, ReadCase{"1e+"}, ReadCase{".5"},
                                         ReadCase{"5."}, ReadCase{"."}, ReadCase{"-"}, ReadCase{"1e50"},
                                         ReadCase{"1e-50"}, ReadCase{"1e400"}, ReadCase{"1e-400"}, ReadCase{"inf"},
                                         ReadCase{"-Infinity"}, ReadCase{"nan"}, ReadCase{"nan(12)"},
                                         ReadCase{"12abc"}, ReadCase{"3.4028236e38"}, ReadCase{"1.0000000596046448"},
                                         ReadCase{""}, ReadCase{"abc"}, ReadCase{"7e-46"}, ReadCase{"1e-45"}));

}  // namespace
