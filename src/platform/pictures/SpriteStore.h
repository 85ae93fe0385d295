#pragma once
// Every picture by name. Pictures come from recipe files (assets/pictures/*.json) or are
// registered at run time; a name asked for that nobody defines is logged once and reads as
// none.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/pictures/Sprite.h"

namespace platform {

class PictureBook;
class IFontRasterizer;
class IRenderer;

class SpriteStore {
public:
    SpriteStore();
    ~SpriteStore();

    // Reads every *.json of the folder as picture recipes. Returns false on a broken file
    // (logged); the good files still load.
    bool LoadRecipes(const std::filesystem::path& folder);
    void SetFonts(IFontRasterizer* fonts) { fonts_ = fonts; }

    const Sprite* Get(std::string_view name);
    bool Has(std::string_view name) const;
    // Adds or replaces a picture made at run time; `imageScale` is its image pixels per
    // design pixel (a glyph rasterised for a 2x screen is 2).
    const Sprite* Register(const std::string& name, Image image, float imageScale = 1);

    // Image pixels per design pixel that pictures are made at: the screen's scale. Pictures
    // from recipes are painted again at a new scale when next drawn, so they stay sharp
    // after a resize or a move to a HiDPI display.
    void SetPixelScale(float scale);
    float pixelScale() const { return pixelScale_; }
    // The renderer texture of a sprite, uploaded on first use.
    TextureId TextureFor(const Sprite& sprite, IRenderer& renderer);
    void ForgetTextures();  // the renderer went away

private:
    bool Paint(Sprite& sprite);
    std::unique_ptr<PictureBook> book_;
    float pixelScale_ = 1;
    IFontRasterizer* fonts_ = nullptr;
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;
    std::map<std::string, bool, std::less<>> missing_;
};

}  // namespace platform
