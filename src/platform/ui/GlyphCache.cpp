/*
 * Rasterises glyphs for text and remembers their metrics. Get looks in its own map first; on a
 * miss Rasterise takes the metrics at the design size, then a picture at the screen's scale, and
 * puts that in the sprite store under a name from SpriteName, where other caches can find it.
 */
#include "platform/ui/GlyphCache.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/pictures/Sprite.h"
#include "platform/pictures/SpriteStore.h"

namespace platform {
namespace {

std::string SpriteName(char32_t codepoint, int pixelSize, bool bold) {
    return "ui-glyph/" + std::to_string(pixelSize) + (bold ? "/b/" : "/r/") +
           std::to_string(static_cast<unsigned long>(codepoint));
}

// The rasteriser's largest size; a glyph asked for beyond it is drawn from that size.
constexpr int kLargestRaster = 512;

GlyphInfo Rasterise(IFontRasterizer& fonts, SpriteStore* sprites, char32_t codepoint, int pixelSize, bool bold,
                    float scale) {
    GlyphInfo info;
    std::optional<Glyph> glyph = fonts.RenderGlyph(codepoint, pixelSize, bold);
    if (!glyph) return info;
    info.bearingX = glyph->bearingX;
    info.bearingY = glyph->bearingY;
    info.width = glyph->image.width;
    info.height = glyph->image.height;
    info.advance = glyph->advance;
    info.colour = glyph->colour;
    info.box = {static_cast<float>(info.bearingX), static_cast<float>(info.bearingY), static_cast<float>(info.width),
                static_cast<float>(info.height)};
    int rasterSize = pixelSize;
    if (scale != 1) {
        // The picture comes from the font at the screen's size, not from the design-size one
        // enlarged, so its edges are as sharp as the screen can show.
        rasterSize = std::clamp(static_cast<int>(std::lround(pixelSize * scale)), 1, kLargestRaster);
        if (rasterSize != pixelSize) {
            std::optional<Glyph> sharp = fonts.RenderGlyph(codepoint, rasterSize, bold);
            if (sharp && !sharp->image.Empty()) {
                // Taken from the sizes rather than from scale because of the clamp: 200 at scale 4
                // stops at 512, so s is 2.56, not 4.
                const float s = static_cast<float>(rasterSize) / static_cast<float>(pixelSize);
                // Brings the larger picture back to design pixels: size 20 at scale 1.5 is
                // rasterised at 30, and a picture 27 wide fills 18.
                info.box = {sharp->bearingX / s, sharp->bearingY / s, sharp->image.width / s, sharp->image.height / s};
                glyph = std::move(sharp);
            } else {
                // The design-size picture is used after all, so the name and imageScale below must
                // describe that one.
                rasterSize = pixelSize;
            }
        }
    }
    if (sprites == nullptr || glyph->image.Empty()) return info;
    const std::string name = SpriteName(codepoint, rasterSize, bold);
    const float imageScale = static_cast<float>(rasterSize) / static_cast<float>(pixelSize);
    info.sprite = sprites->Has(name) ? sprites->Get(name) : sprites->Register(name, std::move(glyph->image), imageScale);
    return info;
}

}  // namespace

const GlyphInfo& GlyphCache::Get(IFontRasterizer* fonts, SpriteStore* sprites, char32_t codepoint, int pixelSize,
                                 bool bold) {
    const float scale = sprites != nullptr ? sprites->pixelScale() : 1.0f;
    if (scale != scale_) {
        // This ends the life of every GlyphInfo reference handed out before, so callers must not
        // keep one across a scale change.
        glyphs_.clear();
        scale_ = scale;
    }
    const auto key = std::make_tuple(codepoint, pixelSize, bold);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    GlyphInfo info = fonts ? Rasterise(*fonts, sprites, codepoint, pixelSize, bold, scale) : GlyphInfo{};
    // A glyph the font lacks is stored as blank too, so it is not asked for again on each call.
    return glyphs_.emplace(key, info).first->second;
}

}  // namespace platform
