// Text layout: the four-vertices-per-code-point mesh that link widgets index into, colour
// and bold tags, wrapping and alignment.
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/core/LogCapture.h"
#include "platform/data/TemplateStore.h"
#include "platform/core/Utf8.h"
#include "platform/ui/UiFixture.h"

using namespace platform;

namespace {

// The tests lean on one indexing rule: the quad of code point i is vertices i * 4 to i * 4 + 3,
// where i counts tags, blanks and line breaks as well as drawn letters. They set fields on a Text
// and then read its mesh, which has to reflect the fields as they are at that read.
class UiText : public tilestack_test::UiFixture {
protected:
    // The object is centred on the canvas, so vertex positions run from minus half to plus half of
    // the size, e.g. x from -300 to 300 by default. Repeated calls add further objects and leave
    // the earlier ones in place.
    Text* MakeText(const std::string& value, Vector2 size = {600, 200}) {
        Text* t = Box("text", canvas, {0, 0}, size)->AddComponent<Text>();
        t->SetText(value);
        return t;
    }
};

// A quad counts as zero-size when its other three corners coincide with the first. There is no
// bounds check, so the mesh must hold at least codepoint * 4 + 4 vertices.
bool Degenerate(const std::vector<UIVertex>& m, size_t codepoint) {
    for (size_t k = 1; k < 4; ++k)
        if (!(m[codepoint * 4 + k].position == m[codepoint * 4].position)) return false;
    return true;
}

Color Rgba(int r, int g, int b, int a = 255) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

}  // namespace

TEST_F(UiText, MeshHasFourVerticesPerCodePointWithMarkupIncluded) {
    // The count is in code points, not bytes: the Japanese case has 10 code points in 16 bytes and
    // so needs 40 vertices. The empty string needs none.
    const std::string cases[] = {
        "",
        "abc",
        "<color=#FF0000>red</color> plain",
        "<color=\"#47BEF8\">link</color>",
        "日本<b>語</b>",
        "two\nlines",
        "<i>unknown tag</i>",
        "a long sentence that certainly wraps over several lines of the rectangle",
    };
    for (const std::string& s : cases) {
        // The narrow rectangle makes the long sentence wrap, and a wrapped line must not add
        // vertices of its own.
        Text* t = MakeText(s, {200, 400});
        EXPECT_EQ(t->mesh().size(), DecodeUtf8(s).size() * 4) << s;
    }
}

TEST_F(UiText, MarkupAndLineBreaksGetZeroSizeQuads) {
    const std::string s = "<b>x</b>\ny";
    Text* t = MakeText(s);
    const auto& m = t->mesh();
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(Degenerate(m, i)) << i;  // <b>
    EXPECT_FALSE(Degenerate(m, 3));                                     // x
    for (size_t i = 4; i < 9; ++i) EXPECT_TRUE(Degenerate(m, i)) << i;  // </b> and the newline
    EXPECT_FALSE(Degenerate(m, 9));                                     // y
    // Canvas y points up, so a lower line has the smaller y.
    EXPECT_LT(m[9 * 4].position.y, m[3 * 4].position.y) << "y is on the second line";
}

TEST_F(UiText, ColourTagsColourTheirGlyphsOnly) {
    struct Case {
        std::string text;
        std::vector<std::pair<size_t, Color>> expect;  // code point index, colour of its vertices
    };
    const Color white = Color::White();
    // Indices include the markup. In the first case "ab" is 0 and 1, the 15 characters of the
    // opening tag are 2 to 16, "cd" is 17 and 18, the closing tag is 19 to 26 and "e" is 27. The
    // nested case checks that a closing tag returns to the enclosing colour rather than to white,
    // and the last that an unreadable colour leaves the text white.
    const Case cases[] = {
        {"ab<color=#FF0000>cd</color>e", {{0, white}, {1, white}, {17, Rgba(255, 0, 0)}, {18, Rgba(255, 0, 0)}, {27, white}}},
        {"<color=\"#47BEF8\">x</color>y", {{17, Rgba(0x47, 0xBE, 0xF8)}, {26, white}}},
        {"<color=#00FF0080>g</color>", {{17, Rgba(0, 255, 0, 0x80)}}},
        {"<color=#FF0000>r<color=#0000FF>b</color>r</color>w",
         {{15, Rgba(255, 0, 0)}, {31, Rgba(0, 0, 255)}, {40, Rgba(255, 0, 0)}, {49, white}}},
        {"<color=#nothex>k</color>", {{0, white}, {15, white}}},
    };
    for (const Case& c : cases) {
        Text* t = MakeText(c.text);
        const auto& m = t->mesh();
        for (const auto& [index, colour] : c.expect) {
            // The fatal check comes first because the loop below would otherwise read past the end
            // of a short mesh.
            ASSERT_LT(index * 4 + 3, m.size()) << c.text;
            for (size_t k = 0; k < 4; ++k) EXPECT_EQ(m[index * 4 + k].color, colour) << c.text << " at " << index;
        }
    }
}

TEST_F(UiText, RichTextOffShowsTagsAsCharacters) {
    Text* t = MakeText("<b>x</b>");
    t->richText = false;
    EXPECT_FALSE(Degenerate(t->mesh(), 0)) << "the '<' is drawn";
}

TEST_F(UiText, WrappingMovesTheWordThatDoesNotFitToTheNextLine) {
    const std::string s = "one two three four five six seven";
    Text* t = MakeText(s, {160, 400});
    const auto& m = t->mesh();
    // The text is plain ASCII, so a byte index into s is also the code point index into the mesh.
    EXPECT_GT(t->lineCount(), 1);
    // Find where a word starts further left than the character before it ended: a new line.
    bool wrapped = false;
    // Starting far to the left keeps the first glyph from being taken for a wrapped one.
    float lastRight = -1e9f;
    for (size_t i = 0; i < s.size(); ++i) {
        // A zero-size quad has no real left or right edge, so it must not update lastRight.
        if (Degenerate(m, i)) continue;
        const float left = m[i * 4].position.x;
        if (left < lastRight) {
            wrapped = true;
            EXPECT_EQ(s[i - 1], ' ') << "the line breaks between words, before index " << i;
            // i - 1 is the blank, so i - 2 is the last letter of the previous word, one line
            // higher. The earliest possible break is before index 4, so the index cannot go below
            // zero.
            EXPECT_LT(m[i * 4].position.y, m[(i - 2) * 4].position.y);
        }
        lastRight = m[i * 4 + 1].position.x;
        // The rectangle is 160 wide around x = 0, giving limits of -80 and 80 with half a pixel
        // allowed for rounding.
        EXPECT_GE(left, -80.5f);
        EXPECT_LE(lastRight, 80.5f);
    }
    EXPECT_TRUE(wrapped);
}

TEST_F(UiText, WithoutWrappingOneLineRunsPastTheRectangle) {
    Text* t = MakeText("one two three four five six seven", {160, 400});
    t->wordWrap = false;
    EXPECT_EQ(t->lineCount(), 1);
    // The preferred width is that of the unbroken line, so it may exceed the rectangle.
    EXPECT_GT(t->GetPreferredSize().x, 160);
}

TEST_F(UiText, AlignmentPlacesTheLineInTheRectangle) {
    struct Case {
        TextAnchor anchor;
        float expectLeft, expectCentreX;  // NAN = not checked
    };
    Text* t = MakeText("Level 12", {400, 200});
    const float width = t->GetPreferredSize().x;
    // Reads the mesh anew on each call, so it sees the alignment set just before. The rectangle
    // spans x -200 to 200 and y -100 to 100.
    auto bounds = [&] {
        float lo = 1e9f, hi = -1e9f, top = -1e9f;
        for (const UIVertex& v : t->mesh()) {
            lo = std::min(lo, v.position.x);
            hi = std::max(hi, v.position.x);
            top = std::max(top, v.position.y);
        }
        return std::array<float, 3>{lo, hi, top};
    };
    t->alignment = TextAnchor::UpperLeft;
    auto b = bounds();
    EXPECT_NEAR(b[0], -200, 4);
    EXPECT_LE(b[2], 100);
    t->alignment = TextAnchor::MiddleCenter;
    b = bounds();
    EXPECT_NEAR((b[0] + b[1]) / 2, 0, 4);
    // A line left at the top would reach close to 100, so staying under 50 shows that it moved
    // down.
    EXPECT_LT(b[2], 50);
    t->alignment = TextAnchor::LowerRight;
    b = bounds();
    EXPECT_NEAR(b[1], 200, 4);
    EXPECT_NEAR(width, b[1] - b[0], 6);
}

TEST_F(UiText, PreferredSizeGrowsWithTheText) {
    Text* shortText = MakeText("ab");
    Text* longText = MakeText("abcdef");
    Text* twoLines = MakeText("ab\nab");
    EXPECT_GT(longText->GetPreferredSize().x, shortText->GetPreferredSize().x);
    EXPECT_GT(shortText->GetPreferredSize().y, 0);
    EXPECT_NEAR(twoLines->GetPreferredSize().y, 2 * shortText->GetPreferredSize().y, 1);
}

TEST_F(UiText, ChangingAFieldRebuildsTheMesh) {
    Text* t = MakeText("abc");
    // Vertex 4 is the first corner of "b", which moves right when a larger font widens "a".
    // Reading it here also builds a mesh before the change, so a stale one would be noticed.
    const float before = t->mesh()[4].position.x;
    t->fontSize = 56;
    EXPECT_GT(t->mesh()[4].position.x, before);
    t->text = "abcd";
    EXPECT_EQ(t->mesh().size(), 16u);
}

TEST_F(UiText, BrokenAuthoredFieldsAreReportedAndDefaulted) {
    // Has to exist before the template is loaded and instantiated, so that errors from either step
    // are caught.
    LogCapture log;
    const TemplateNode* node = engine.templates().LoadFromText("Broken", R"({"name": "t", "size": [300, 60],
        "components": [{"type": "Text", "text": "ok", "fontSize": -5, "alignment": "Sideways"}]})");
    ASSERT_NE(node, nullptr);
    Text* t = engine.templates().Instantiate(*node, canvas)->GetComponent<Text>();
    EXPECT_EQ(t->fontSize, 28);
    EXPECT_EQ(t->alignment, TextAnchor::UpperLeft);
    EXPECT_EQ(t->text, "ok");
    int errors = 0;
    for (const auto& line : log.Lines()) errors += line.error ? 1 : 0;
    // One error for the negative font size and one for the unknown alignment; the valid text adds
    // none.
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(t->mesh().size(), 8u);
}
