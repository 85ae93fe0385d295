#pragma once
// Lays a styled string out in a rectangle: word wrapping at the rectangle's width, lines
// aligned as asked, and exactly four vertices per code point (tags, blanks and line breaks
// get a zero-size quad at the pen position), so that vertex index = code point index x 4.
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/GlyphCache.h"
#include "platform/ui/TextMarkup.h"
#include "platform/ui/UIVertex.h"

namespace platform {

class IFontRasterizer;
class SpriteStore;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct TextLayoutSettings {
    int fontSize = 28;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool wordWrap = true;
    Vector2 rectSize;  // design pixels; a width of 0 never wraps
};

struct TextLayoutResult {
    std::vector<UIVertex> vertices;
    std::vector<const GlyphInfo*> glyphs;  // one per code point, parallel to the quads
    Vector2 size;                          // widest line and total height
    int lineCount = 0;
};

class TextLayout {
public:
    TextLayout(IFontRasterizer* fonts, SpriteStore* sprites, GlyphCache& cache) : fonts_(fonts), sprites_(sprites), cache_(cache) {}
    TextLayoutResult Run(const std::vector<StyledChar>& chars, const TextLayoutSettings& settings);

private:
    struct Line {
        size_t begin, end;  // code point range
        float width;        // without trailing blanks
    };
    const GlyphInfo& GlyphOf(const StyledChar& c, int size);
    float Advance(const std::vector<StyledChar>& chars, size_t i, int size);
    std::vector<Line> BreakLines(const std::vector<StyledChar>& chars, const TextLayoutSettings& s);
    float MeasureFrom(const std::vector<StyledChar>& chars, size_t begin, size_t end, int size);
    void EmitLine(const std::vector<StyledChar>& chars, const Line& line, Vector2 origin, int size, TextLayoutResult& out);

    IFontRasterizer* fonts_;
    SpriteStore* sprites_;
    GlyphCache& cache_;
    GlyphInfo blank_;
};

}  // namespace platform
