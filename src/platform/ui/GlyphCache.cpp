#include "platform/ui/GlyphCache.h"

#include <string>

#include "platform/Sprite.h"
#include "platform/SpriteStore.h"

namespace platform {
namespace {

std::string SpriteName(char32_t codepoint, int pixelSize, bool bold) {
    return "ui-glyph/" + std::to_string(pixelSize) + (bold ? "/b/" : "/r/") +
           std::to_string(static_cast<unsigned long>(codepoint));
}

GlyphInfo Rasterise(IFontRasterizer& fonts, SpriteStore* sprites, char32_t codepoint, int pixelSize, bool bold) {
    GlyphInfo info;
    std::optional<Glyph> glyph = fonts.RenderGlyph(codepoint, pixelSize, bold);
    if (!glyph) return info;
    info.bearingX = glyph->bearingX;
    info.bearingY = glyph->bearingY;
    info.width = glyph->image.width;
    info.height = glyph->image.height;
    info.advance = glyph->advance;
    info.colour = glyph->colour;
    if (sprites == nullptr || glyph->image.Empty()) return info;
    const std::string name = SpriteName(codepoint, pixelSize, bold);
    info.sprite = sprites->Has(name) ? sprites->Get(name) : sprites->Register(name, std::move(glyph->image));
    return info;
}

}  // namespace

const GlyphInfo& GlyphCache::Get(IFontRasterizer* fonts, SpriteStore* sprites, char32_t codepoint, int pixelSize,
                                 bool bold) {
    const auto key = std::make_tuple(codepoint, pixelSize, bold);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    GlyphInfo info = fonts ? Rasterise(*fonts, sprites, codepoint, pixelSize, bold) : GlyphInfo{};
    return glyphs_.emplace(key, info).first->second;
}

}  // namespace platform
