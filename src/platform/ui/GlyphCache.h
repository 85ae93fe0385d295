#pragma once
// The glyphs one text element has used, with their metrics. The pixels live in the sprite
// store under a name per glyph, so every text shares one texture per glyph and the store
// looks after the renderer's textures; the metrics stay here, so a text whose string
// changes (a countdown) does not rasterise digits it has drawn before.
#include <map>
#include <tuple>

#include "platform/core/Backend.h"

namespace platform {

struct Sprite;
class SpriteStore;

// Metrics are those of the design size, so a text lays out the same on every screen; the
// picture is rasterised at the screen's scale and drawn into `box`.
struct GlyphInfo {
    int bearingX = 0;
    int bearingY = 0;
    int width = 0;
    int height = 0;
    int advance = 0;
    Rect box;  // the drawn picture in design pixels: left of the pen, top above the baseline, size
    bool colour = false;            // emoji: drawn in its own colours
    const Sprite* sprite = nullptr;  // none for blanks and missing glyphs
};

class GlyphCache {
public:
    // Without fonts every glyph is blank with no advance. Pictures are made at the sprite
    // store's pixel scale; when it changes, every glyph is made again.
    const GlyphInfo& Get(IFontRasterizer* fonts, SpriteStore* sprites, char32_t codepoint, int pixelSize, bool bold);
    void Clear() { glyphs_.clear(); }

private:
    std::map<std::tuple<char32_t, int, bool>, GlyphInfo> glyphs_;
    float scale_ = 1;
};

}  // namespace platform
