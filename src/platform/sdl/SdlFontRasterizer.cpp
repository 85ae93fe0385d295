#include "platform/sdl/SdlFontRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/pictures/ImageOps.h"
#include "platform/sdl/SdlSurface.h"

namespace platform {
namespace {

// Noto Color Emoji holds one bitmap strike of 109 pixels per em; SDL_ttf picks it whatever
// size is asked for, so we open it once and scale the pictures ourselves.
constexpr int kEmojiStrike = 109;
constexpr int kLargestPixelSize = 512;
constexpr SDL_Color kWhite{255, 255, 255, 255};

struct FontDeleter {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;

void RequireFile(const std::filesystem::path& file, const char* package) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) {
        throw std::runtime_error("font file " + file.string() + " is missing (Debian package " + package + ")");
    }
}

FontPtr OpenFont(const std::filesystem::path& file, int size) {
    FontPtr font(TTF_OpenFont(file.string().c_str(), size));
    if (!font) throw std::runtime_error("cannot open font " + file.string() + ": " + TTF_GetError());
    return font;
}

// Tiny, out-of-range or absurd sizes from authored data are pulled into a drawable range
// rather than failing each glyph of a label.
int SaneSize(int pixelSize) { return std::clamp(pixelSize, 1, kLargestPixelSize); }

// FreeType hands colour bitmaps over premultiplied and SDL_ttf copies them as they are;
// Image is straight alpha, so the colour is divided back out.
void Unpremultiply(Image& image) {
    for (size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        const int alpha = image.pixels[i + 3];
        if (alpha == 0 || alpha == 255) continue;
        for (size_t c = 0; c < 3; ++c) {
            image.pixels[i + c] = static_cast<uint8_t>(std::min(255, image.pixels[i + c] * 255 / alpha));
        }
    }
}

// The glyph at the font's own size, cut to its visible pixels. SDL_ttf draws one glyph like
// a one-letter line: the surface's top is the ascent line and its left edge is the pen
// position, moved left when the glyph reaches behind the pen (negative minx).
std::optional<Glyph> RenderNative(TTF_Font* font, char32_t codepoint, bool colour) {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return std::nullopt;
    Glyph glyph;
    glyph.advance = advance;
    glyph.colour = colour;
    SurfacePtr surface(TTF_RenderGlyph32_Blended(font, codepoint, kWhite));
    Image full = SdlSurface::ToImage(surface.get());
    const PixelBox box = ImageOps::OpaqueBounds(full);
    if (box.Empty()) return glyph;  // a space: it only moves the pen
    if (colour) Unpremultiply(full);
    glyph.image = ImageOps::Crop(full, box);
    glyph.bearingX = std::min(0, minX) + box.x;
    glyph.bearingY = TTF_FontAscent(font) - box.y;
    return glyph;
}

Glyph ScaleGlyph(const Glyph& glyph, double scale) {
    Glyph out = glyph;
    if (!glyph.image.Empty()) {
        const int width = std::max(1, static_cast<int>(std::lround(glyph.image.width * scale)));
        const int height = std::max(1, static_cast<int>(std::lround(glyph.image.height * scale)));
        out.image = ImageOps::ScaleArea(glyph.image, width, height);
    }
    out.bearingX = static_cast<int>(std::lround(glyph.bearingX * scale));
    out.bearingY = static_cast<int>(std::lround(glyph.bearingY * scale));
    out.advance = static_cast<int>(std::lround(glyph.advance * scale));
    return out;
}

// The code points of a UTF-8 text; nothing when the text is not valid UTF-8.
std::optional<std::vector<char32_t>> DecodeUtf8(const std::string& text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) return std::nullopt;
        char32_t codepoint = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            codepoint = (codepoint << 6) | (next & 0x3F);
        }
        out.push_back(codepoint);
        i += static_cast<size_t>(length);
    }
    return out;
}

// Joiners, variation selectors and tag characters shape a sequence but are not pictures of
// their own, so a font need not list them for the sequence to be drawable.
bool IsSequenceControl(char32_t c) {
    return c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0020 && c <= 0xE007F);
}

// DejaVu draws a few pictographs of the emoji planes (a cat face, some hands) as outlines;
// next to colour emoji those look broken, so there the emoji font goes first.
bool PrefersEmoji(char32_t c) { return c >= 0x1F000 && c <= 0x1FAFF; }

}  // namespace

FontPaths FontPaths::FromEnvironment() {
    const char* folder = std::getenv("TILESTACK_FONT_DIR");
    if (folder != nullptr && *folder != '\0') {
        const std::filesystem::path dir(folder);
        return {dir / "DejaVuSans.ttf", dir / "DejaVuSans-Bold.ttf", dir / "NotoColorEmoji.ttf"};
    }
    return {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
            "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"};
}

struct SdlFontRasterizer::Impl {
    FontPaths paths;
    std::map<std::pair<int, bool>, FontPtr> textFonts;  // by pixel size and boldness
    FontPtr emoji;

    TTF_Font* Text(int pixelSize, bool bold) {
        FontPtr& font = textFonts[{pixelSize, bold}];
        if (!font) font = OpenFont(bold ? paths.bold : paths.regular, pixelSize);
        return font.get();
    }

    bool EmojiHas(char32_t codepoint) const { return TTF_GlyphIsProvided32(emoji.get(), codepoint) != 0; }
};

SdlFontRasterizer::SdlFontRasterizer() : SdlFontRasterizer(FontPaths::FromEnvironment()) {}

SdlFontRasterizer::SdlFontRasterizer(const FontPaths& paths) : impl_(std::make_unique<Impl>()) {
    RequireFile(paths.regular, "fonts-dejavu-core");
    RequireFile(paths.bold, "fonts-dejavu-core");
    RequireFile(paths.emoji, "fonts-noto-color-emoji");
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    impl_->paths = paths;
    try {
        impl_->emoji = OpenFont(paths.emoji, kEmojiStrike);
    } catch (...) {
        impl_.reset();
        TTF_Quit();
        throw;
    }
}

SdlFontRasterizer::~SdlFontRasterizer() {
    impl_.reset();  // every font closes before the library it came from
    TTF_Quit();
}

std::optional<Glyph> SdlFontRasterizer::RenderGlyph(char32_t codepoint, int pixelSize, bool bold) {
    const int size = SaneSize(pixelSize);
    TTF_Font* text = impl_->Text(size, bold);
    const bool emoji = impl_->EmojiHas(codepoint);
    if (!(emoji && PrefersEmoji(codepoint)) && TTF_GlyphIsProvided32(text, codepoint) != 0) {
        return RenderNative(text, codepoint, false);
    }
    if (!emoji) return std::nullopt;
    const std::optional<Glyph> native = RenderNative(impl_->emoji.get(), codepoint, true);
    if (!native) return std::nullopt;
    return ScaleGlyph(*native, static_cast<double>(size) / kEmojiStrike);
}

int SdlFontRasterizer::Ascent(int pixelSize) { return TTF_FontAscent(impl_->Text(SaneSize(pixelSize), false)); }

int SdlFontRasterizer::LineHeight(int pixelSize) {
    return TTF_FontLineSkip(impl_->Text(SaneSize(pixelSize), false));
}

int SdlFontRasterizer::Kerning(char32_t left, char32_t right, int pixelSize) {
    return TTF_GetFontKerningSizeGlyphs32(impl_->Text(SaneSize(pixelSize), false), left, right);
}

std::optional<Image> SdlFontRasterizer::RenderEmoji(const std::string& utf8, int pixelSize) {
    const std::optional<std::vector<char32_t>> codepoints = DecodeUtf8(utf8);
    if (!codepoints || codepoints->empty()) return std::nullopt;
    for (char32_t c : *codepoints) {
        if (!IsSequenceControl(c) && !impl_->EmojiHas(c)) return std::nullopt;
    }
    SurfacePtr surface(TTF_RenderUTF8_Blended(impl_->emoji.get(), utf8.c_str(), kWhite));
    Image full = SdlSurface::ToImage(surface.get());
    const PixelBox box = ImageOps::OpaqueBounds(full);
    if (box.Empty()) return std::nullopt;
    Unpremultiply(full);
    return ImageOps::FitIntoSquare(ImageOps::Crop(full, box), SaneSize(pixelSize));
}

}  // namespace platform
