/*
 * Turns styled characters into coloured quads in two passes. Run has BreakLines split the text
 * into index ranges with widths, then places each range by the alignment and has EmitLine push its
 * quads. Both passes take their metrics from GlyphOf and Advance, so a measured width agrees with
 * the pen's movement. Coordinates have y upwards.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/Backend.h"

namespace platform {
namespace {

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Horizontal position of a line's left end for the alignment, rectangle centred on 0.
float LineLeft(TextAnchor a, float rectWidth, float lineWidth) {
    switch (a) {
        case TextAnchor::UpperLeft: case TextAnchor::MiddleLeft: case TextAnchor::LowerLeft: return -rectWidth * 0.5f;
        case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight:
            return rectWidth * 0.5f - lineWidth;
        default: return -lineWidth * 0.5f;
    }
}

// Top edge of the whole block. With a rectangle 100 high and a block of 40, upper gives 50, middle
// 20 and lower -10.
float BlockTop(TextAnchor a, float rectHeight, float blockHeight) {
    switch (a) {
        case TextAnchor::UpperLeft: case TextAnchor::UpperCenter: case TextAnchor::UpperRight: return rectHeight * 0.5f;
        case TextAnchor::LowerLeft: case TextAnchor::LowerCenter: case TextAnchor::LowerRight:
            return -rectHeight * 0.5f + blockHeight;
        default: return blockHeight * 0.5f;
    }
}

void PushQuad(TextLayoutResult& out, float left, float top, float right, float bottom, Color c) {
    out.vertices.push_back({{left, top, 0}, c, {0, 0}});
    out.vertices.push_back({{right, top, 0}, c, {1, 0}});
    out.vertices.push_back({{right, bottom, 0}, c, {1, 1}});
    out.vertices.push_back({{left, bottom, 0}, c, {0, 1}});
}

}  // namespace

const GlyphInfo& TextLayout::GlyphOf(const StyledChar& c, int size) {
    // Markup and line breaks share one blank glyph, which Advance recognises by its address;
    // returning a copy would break that test.
    if (c.markup || c.codepoint == U'\n' || c.codepoint == U'\r') return blank_;
    return cache_.Get(fonts_, sprites_, c.codepoint, size, c.bold);
}

// The pen advance of character i, with the kerning against the character drawn before it.
float TextLayout::Advance(const std::vector<StyledChar>& chars, size_t i, int size) {
    const GlyphInfo& g = GlyphOf(chars[i], size);
    if (&g == &blank_) return 0;
    float advance = static_cast<float>(g.advance);
    // Markup is stepped over, so a tag between two letters does not cost them their kerning; a
    // line break there ends the search without any.
    for (size_t k = i; k-- > 0;) {
        if (chars[k].markup) continue;
        if (chars[k].codepoint != U'\n' && fonts_) advance += static_cast<float>(fonts_->Kerning(chars[k].codepoint, chars[i].codepoint, size));
        break;
    }
    return advance;
}

// The pen x takes in every advance, but width follows only at a visible character. Advances of 10,
// 5 for a blank, 10 and 5 for a blank give 25 without kerning: the inner blank counts, the last
// does not.
float TextLayout::MeasureFrom(const std::vector<StyledChar>& chars, size_t begin, size_t end, int size) {
    float x = 0, width = 0;
    for (size_t i = begin; i < end; ++i) {
        x += i == begin ? static_cast<float>(GlyphOf(chars[i], size).advance) : Advance(chars, i, size);
        if (!IsBlank(chars[i].codepoint) && !chars[i].markup && chars[i].codepoint != U'\n') width = x;
    }
    return width;
}

std::vector<TextLayout::Line> TextLayout::BreakLines(const std::vector<StyledChar>& chars, const TextLayoutSettings& s) {
    std::vector<Line> lines;
    const bool wrap = s.wordWrap && s.rectSize.x > 0;
    size_t lineStart = 0;
    size_t breakAfter = SIZE_MAX;  // the last blank of the line: a word may move after it
    float x = 0;
    auto endLine = [&](size_t end) {
        lines.push_back({lineStart, end, MeasureFrom(chars, lineStart, end, s.fontSize)});
        lineStart = end;
        // The remembered blank lies in the line just closed and must not split the next one.
        breakAfter = SIZE_MAX;
    };
    for (size_t i = 0; i < chars.size(); ++i) {
        const StyledChar& c = chars[i];
        if (c.markup) continue;
        if (c.codepoint == U'\n') {
            endLine(i + 1);
            x = 0;
            continue;
        }
        const float advance = i == lineStart ? static_cast<float>(GlyphOf(c, s.fontSize).advance) : Advance(chars, i, s.fontSize);
        if (IsBlank(c.codepoint)) {
            x += advance;
            breakAfter = i;
            continue;
        }
        // Only a visible character can wrap, so blanks may hang past the edge. With x still 0 a
        // character wider than the rectangle stays where it is instead of leaving an empty line
        // above it.
        if (wrap && x > 0 && x + advance > s.rectSize.x) {
            // Move the whole word down when the line has an earlier blank; a word longer
            // than the line is cut where it overflows.
            endLine(breakAfter != SIZE_MAX ? breakAfter + 1 : i);
            // The part of the word already passed now opens the new line, so x is measured again
            // from there before character i is added. After a cut at i that part is empty, and i
            // starts the line without kerning.
            x = MeasureFrom(chars, lineStart, i, s.fontSize);
            if (lineStart < i) x += Advance(chars, i, s.fontSize);
            else x = static_cast<float>(GlyphOf(c, s.fontSize).advance);
            continue;
        }
        x += advance;
    }
    // Pushed even when empty, so empty text has one line and a final line break adds one more.
    lines.push_back({lineStart, chars.size(), MeasureFrom(chars, lineStart, chars.size(), s.fontSize)});
    return lines;
}

void TextLayout::EmitLine(const std::vector<StyledChar>& chars, const Line& line, Vector2 origin, int size,
                          TextLayoutResult& out) {
    float pen = origin.x;
    for (size_t i = line.begin; i < line.end; ++i) {
        const GlyphInfo& g = GlyphOf(chars[i], size);
        // Advance less the glyph's own advance is the kerning alone, which has to move the pen
        // before the quad is placed.
        if (i != line.begin) pen += Advance(chars, i, size) - static_cast<float>(g.advance);
        const bool drawn = g.sprite != nullptr && g.width > 0 && g.height > 0;
        if (drawn) {
            const float left = pen + g.box.x;
            const float top = origin.y + g.box.y;
            PushQuad(out, left, top, left + g.box.width, top - g.box.height, chars[i].color);
        } else {
            PushQuad(out, pen, origin.y, pen, origin.y, chars[i].color);
        }
        out.glyphs.push_back(drawn ? &g : nullptr);
        pen += static_cast<float>(g.advance);
    }
}

TextLayoutResult TextLayout::Run(const std::vector<StyledChar>& chars, const TextLayoutSettings& s) {
    TextLayoutResult out;
    out.vertices.reserve(chars.size() * 4);
    out.glyphs.reserve(chars.size());
    const std::vector<Line> lines = BreakLines(chars, s);
    const float lineHeight = (fonts_ ? static_cast<float>(fonts_->LineHeight(s.fontSize)) : static_cast<float>(s.fontSize)) * s.lineSpacing;
    const float ascent = fonts_ ? static_cast<float>(fonts_->Ascent(s.fontSize)) : static_cast<float>(s.fontSize);
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    const float top = BlockTop(s.alignment, s.rectSize.y, blockHeight);
    float widest = 0;
    for (size_t k = 0; k < lines.size(); ++k) {
        const Vector2 origin{LineLeft(s.alignment, s.rectSize.x, lines[k].width), top - ascent - lineHeight * static_cast<float>(k)};
        EmitLine(chars, lines[k], origin, s.fontSize, out);
        widest = std::max(widest, lines[k].width);
    }
    out.size = {widest, blockHeight};
    out.lineCount = static_cast<int>(lines.size());
    return out;
}

}  // namespace platform
