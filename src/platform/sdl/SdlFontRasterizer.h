#pragma once
// Glyphs and emoji through SDL_ttf. Text uses DejaVu Sans (regular and bold), rendered white
// so one glyph serves every text colour through the draw tint; code points DejaVu lacks come
// from Noto Color Emoji as colour glyphs. Needs no window (only TTF_Init), so the headless
// backend measures and draws text with exactly the glyphs a player sees.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Backend.h"

namespace platform {

// Where the three font files are.
struct FontPaths {
    std::filesystem::path regular;
    std::filesystem::path bold;
    std::filesystem::path emoji;
    // The Debian locations, or the same file names inside TILESTACK_FONT_DIR when it is set.
    static FontPaths FromEnvironment();
};

class SdlFontRasterizer : public IFontRasterizer {
public:
    // Throws std::runtime_error naming the missing file and the Debian package that has it,
    // or SDL_ttf's message when it cannot start.
    SdlFontRasterizer();
    explicit SdlFontRasterizer(const FontPaths& paths);
    ~SdlFontRasterizer() override;
    SdlFontRasterizer(const SdlFontRasterizer&) = delete;
    SdlFontRasterizer& operator=(const SdlFontRasterizer&) = delete;

    std::optional<Glyph> RenderGlyph(char32_t codepoint, int pixelSize, bool bold) override;
    int Ascent(int pixelSize) override;
    int LineHeight(int pixelSize) override;
    int Kerning(char32_t left, char32_t right, int pixelSize) override;
    std::optional<Image> RenderEmoji(const std::string& utf8, int pixelSize) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
