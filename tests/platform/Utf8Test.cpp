/*
 * Checks UTF-8 conversion in both directions. Good text must survive encoding and decoding
 * unchanged, while bad bytes and code points that cannot be encoded turn into U+FFFD instead of
 * failing.
 */
#include <gtest/gtest.h>

#include "platform/core/Utf8.h"

namespace {

using platform::AppendUtf8;
using platform::DecodeUtf8;
using platform::EncodeUtf8;

TEST(Utf8Test, RoundTripsEveryLength) {
    // After one sample of each length come the code points where the length changes, such as
    // U+07FF (2 bytes) and U+0800 (3 bytes).
    const std::u32string text = U"a\u00e9\u4e2d\U0001F600\u007f\u0080\u07ff\u0800\uffff\U00010000\U0010FFFF";
    std::string bytes = EncodeUtf8(text);
    EXPECT_EQ(bytes.size(), 1 + 2 + 3 + 4 + 1 + 2 + 2 + 3 + 3 + 4 + 4u);
    EXPECT_EQ(DecodeUtf8(bytes), text);
    EXPECT_EQ(DecodeUtf8("中"), U"中");
}

struct BadCase {
    const char* bytes;
    std::u32string decoded;
};

class Utf8BadInputTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(Utf8BadInputTest, BadBytesBecomeReplacementCharacters) {
    EXPECT_EQ(DecodeUtf8(GetParam().bytes), GetParam().decoded);
}

// Each byte that cannot belong to a sequence gives its own U+FFFD, but a valid beginning cut short
// gives one for all its bytes: ED A0 80 gives three, E4 B8 one.
INSTANTIATE_TEST_SUITE_P(
    Malformed, Utf8BadInputTest,
    ::testing::Values(BadCase{"a\xff" "b", U"a\uFFFDb"},              // never valid
                      BadCase{"\x80", U"\uFFFD"},                      // stray continuation
                      BadCase{"\xc0\xaf", U"\uFFFD\uFFFD"},            // overlong '/'
                      BadCase{"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
                      BadCase{"\xe4\xb8", U"\uFFFD"},                  // cut short at the end
                      BadCase{"\xe4\xb8" "a", U"\uFFFDa"},             // cut short before a letter
                      BadCase{"\xf4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"}));  // past U+10FFFF

TEST(Utf8Test, UnencodableCodePointsBecomeReplacementCharacters) {
    std::string out;
    AppendUtf8(out, 0xD800);
    AppendUtf8(out, 0x110000);
    // EF BF BD is U+FFFD in UTF-8; it appears twice because AppendUtf8 adds to what out already
    // holds.
    EXPECT_EQ(out, "\xef\xbf\xbd\xef\xbf\xbd");
}

}  // namespace
