/*
 * Runs patterns over UTF-8 text with Regex::FindAll and checks the matches and groups it returns.
 * Positions are byte offsets into the whole subject, so Part can cut a group straight out of the
 * text. The second constructor argument decides whether a dot also matches a line end.
 */
#include <gtest/gtest.h>

#include "platform/core/Regex.h"

namespace {

using platform::Regex;

// Group 1 is the link name, which ends at whitespace or at the closing bracket. Group 2 is lazy: a
// greedy one would run to the last closing tag and join two links into one match.
const char* kLink = R"(<a href=([^>\n\s]+)>(.*?)(</a>))";

std::string_view Part(std::string_view s, const Regex::Group& g) { return s.substr(g.start, g.length); }

TEST(RegexTest, FindsEveryLinkWithItsGroups) {
    Regex link(kLink, true);
    const std::string text = "点 <a href=shop>Shop</a> or <a href=https://x.y/z?q=1>the site</a>.";
    auto matches = link.FindAll(text);
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(matches[0].start, text.find("<a href=shop>"));  // bytes, past the 3-byte 点
    EXPECT_EQ(text.substr(matches[0].start, matches[0].length), "<a href=shop>Shop</a>");
    ASSERT_EQ(matches[0].groups.size(), 4u);
    EXPECT_EQ(Part(text, matches[0].groups[0]), "<a href=shop>Shop</a>");
    EXPECT_EQ(Part(text, matches[0].groups[1]), "shop");
    EXPECT_EQ(Part(text, matches[0].groups[2]), "Shop");
    EXPECT_EQ(Part(text, matches[0].groups[3]), "</a>");
    EXPECT_EQ(Part(text, matches[1].groups[1]), "https://x.y/z?q=1");
    EXPECT_EQ(Part(text, matches[1].groups[2]), "the site");
}

TEST(RegexTest, DotAllLetsLinkTextSpanLines) {
    const std::string text = "<a href=help>two\nlines</a>";
    auto matches = Regex(kLink, true).FindAll(text);
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(Part(text, matches[0].groups[2]), "two\nlines");
    EXPECT_TRUE(Regex(kLink, false).FindAll(text).empty());
}

TEST(RegexTest, LinkNameWithASpaceDoesNotMatch) {
    // After "my" the pattern needs the closing bracket but meets a space, which the name may not
    // contain.
    EXPECT_TRUE(Regex(kLink, true).FindAll("<a href=my shop>Shop</a>").empty());
}

TEST(RegexTest, UnmatchedOptionalGroupIsMarked) {
    const std::string text = "ab a";
    auto matches = Regex("a(b)?", false).FindAll(text);
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_TRUE(matches[0].groups[1].matched);
    // The group keeps its place in the list even when it took no part in the match, so group
    // numbers do not shift.
    EXPECT_FALSE(matches[1].groups[1].matched);
}

TEST(RegexTest, EmptyMatchesAdvanceByWholeCharacters) {
    auto matches = Regex("x*", false).FindAll("中x");
    ASSERT_EQ(matches.size(), 3u);  // before 中, "x", and at the end
    EXPECT_EQ(matches[0].start, 0u);
    // The empty match at 0 moves the search on by the 3 bytes of the character; a step of one byte
    // would land inside it.
    EXPECT_EQ(matches[1].start, 3u);
    EXPECT_EQ(matches[1].length, 1u);
    EXPECT_EQ(matches[2].start, 4u);
}

TEST(RegexTest, InvalidUtf8SubjectIsSearchedAroundTheBadBytes) {
    auto matches = Regex("ok", false).FindAll("\xff\xfeok\xc3");
    ASSERT_EQ(matches.size(), 1u);
    // The two bad bytes in front still count, so the offset fits the original text.
    EXPECT_EQ(matches[0].start, 2u);
}

TEST(RegexTest, BadPatternThrows) {
    EXPECT_THROW(Regex("(unclosed", false), std::invalid_argument);
    EXPECT_TRUE(Regex("fine", false).Valid());
}

}  // namespace
