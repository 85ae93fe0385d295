/*
 * Checks how code points and emoji sequences become pictures and line metrics, using real font
 * files. RenderGlyph gives one code point with its bearing and advance, either as a white mask to
 * be tinted later or as a coloured picture. RenderEmoji takes a whole UTF-8 sequence and gives a
 * square image of the asked size. Both answer with an empty optional when there is nothing to
 * draw, so the tests assert has_value before looking inside.
 */
#include "platform/sdl/SdlFontRasterizer.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/pictures/ImageOps.h"
#include "platform/TempFolder.h"

namespace platform {
namespace {

// A pixel whose channels differ clearly: only a colour picture has these.
bool HasColouredPixel(const Image& image) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = image.At(x, y);
            // Soft edges are left out by the alpha test. A pixel of (220, 40, 30) counts, with a
            // red-green gap of 180; white and grey have no gap and do not.
            if (p[3] > 128 && (std::abs(p[0] - p[1]) > 60 || std::abs(p[1] - p[2]) > 60)) return true;
        }
    }
    return false;
}

class SdlFontRasterizerTest : public testing::Test {
protected:
    SdlFontRasterizer fonts;
};

TEST_F(SdlFontRasterizerTest, ALetterIsWhiteCoverageSittingOnTheBaseline) {
    for (const bool bold : {false, true}) {
        const std::optional<Glyph> glyph = fonts.RenderGlyph(U'A', 32, bold);
        ASSERT_TRUE(glyph.has_value());
        EXPECT_FALSE(glyph->colour);
        ASSERT_FALSE(glyph->image.Empty());
        EXPECT_FALSE(ImageOps::OpaqueBounds(glyph->image).Empty());
        // In the bottom row the middle of an 'A' falls between its legs, so the colour is checked
        // where there is little or no coverage.
        const uint8_t* middle = glyph->image.At(glyph->image.width / 2, glyph->image.height - 1);
        EXPECT_EQ(middle[0], 255);  // tinted when drawn, so the glyph itself is white
        EXPECT_GT(glyph->advance, 10);
        // bearingY is the distance from the baseline up to the picture's top row. When it equals
        // the height, the last row rests on the baseline.
        EXPECT_EQ(glyph->bearingY, glyph->image.height);  // 'A' has no descender
        EXPECT_LE(glyph->bearingY, fonts.Ascent(32));
    }
}

TEST_F(SdlFontRasterizerTest, ADescenderHangsBelowTheBaseline) {
    const std::optional<Glyph> g = fonts.RenderGlyph(U'g', 32, false);
    ASSERT_TRUE(g.has_value());
    // The rows below the baseline number height minus bearingY, which must be above zero for a
    // 'g'.
    EXPECT_LT(g->bearingY, g->image.height);
}

TEST_F(SdlFontRasterizerTest, ASpaceOnlyMovesThePen) {
    const std::optional<Glyph> space = fonts.RenderGlyph(U' ', 32, false);
    ASSERT_TRUE(space.has_value());
    // An empty picture inside a filled optional means a glyph with nothing to draw, which differs
    // from a missing glyph.
    EXPECT_TRUE(space->image.Empty());
    EXPECT_GT(space->advance, 0);
}

TEST_F(SdlFontRasterizerTest, ACodePointTheTextFontLacksComesAsAColourEmoji) {
    const std::optional<Glyph> apple = fonts.RenderGlyph(U'\U0001F34E', 32, false);
    ASSERT_TRUE(apple.has_value());
    EXPECT_TRUE(apple->colour);
    EXPECT_TRUE(HasColouredPixel(apple->image));
    EXPECT_LE(apple->image.height, 48);  // scaled from the large strike to the text size
    EXPECT_GT(apple->image.height, 16);
}

TEST_F(SdlFontRasterizerTest, PictographsBothFontsHaveComeInColour) {
    const std::optional<Glyph> cat = fonts.RenderGlyph(U'\U0001F431', 32, false);  // DejaVu has an outline cat
    ASSERT_TRUE(cat.has_value());
    // Looking in the text font first would find the outline and stop there, so pictographs must
    // prefer the emoji font.
    EXPECT_TRUE(cat->colour);
    EXPECT_TRUE(HasColouredPixel(cat->image));
}

TEST_F(SdlFontRasterizerTest, RenderEmojiFillsTheRequestedSquare) {
    for (const int size : {24, 64, 128}) {
        const std::optional<Image> apple = fonts.RenderEmoji("\xF0\x9F\x8D\x8E", size);  // U+1F34E
        ASSERT_TRUE(apple.has_value());
        EXPECT_EQ(apple->width, size);
        EXPECT_EQ(apple->height, size);
        EXPECT_TRUE(HasColouredPixel(*apple));
        const PixelBox box = ImageOps::OpaqueBounds(*apple);
        // The picture keeps its proportions, so the longer side alone has to reach the full size;
        // a wide picture leaves empty rows.
        EXPECT_TRUE(box.width == size || box.height == size) << "touches two sides of the square";
    }
}

TEST_F(SdlFontRasterizerTest, AJoinedSequenceRendersAsOnePicture) {
    // man, ZWJ, woman, ZWJ, girl
    const std::optional<Image> family =
        fonts.RenderEmoji("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7", 64);
    ASSERT_TRUE(family.has_value());
    const PixelBox box = ImageOps::OpaqueBounds(*family);
    // Three separate pictures side by side would fit the square as a low strip.
    EXPECT_GT(box.height, 40);
}

TEST_F(SdlFontRasterizerTest, TextThatIsNoEmojiGivesNothing) {
    // The last text is the first half of a four-byte UTF-8 sequence, so cut-off input must also
    // end in an empty result.
    for (const std::string text : {"abc", "", "\xF0\x9F"}) {
        EXPECT_FALSE(fonts.RenderEmoji(text, 32).has_value()) << text;
    }
}

TEST_F(SdlFontRasterizerTest, LineMetricsGrowWithTheSize) {
    EXPECT_GT(fonts.LineHeight(40), fonts.LineHeight(20));
    EXPECT_GE(fonts.LineHeight(20), fonts.Ascent(20));
    // 'A' and 'V' slant the same way where they meet, so the pair is drawn closer together and the
    // value is negative.
    EXPECT_LT(fonts.Kerning(U'A', U'V', 40), 0);
}

TEST(SdlFontRasterizerFilesTest, AMissingFontNamesItsFileAndPackage) {
    tilestack_test::TempFolder empty("fonts");
    FontPaths paths = FontPaths::FromEnvironment();
    // The other paths stay as the environment gives them, so the emoji font is the only one
    // missing.
    paths.emoji = empty / "NotoColorEmoji.ttf";
    try {
        SdlFontRasterizer fonts(paths);
        // Reached only when the constructor does not throw.
        ADD_FAILURE() << "a missing emoji font went unnoticed";
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(paths.emoji.string()), std::string::npos) << message;
        EXPECT_NE(message.find("fonts-noto-color-emoji"), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace platform
