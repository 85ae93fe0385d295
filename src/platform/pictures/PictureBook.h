#pragma once
// platform/pictures, what is drawn: images, picture recipes and their painter, sprites, the render system.
//
// The named picture recipes every screen draws from. Files of recipes are loaded and checked
// up front; a picture is painted on request, so a backend can bake textures once at start and
// tests can paint any picture without a window. Emoji need a font, which only a backend has,
// so the caller hands in the emoji renderer.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/pictures/Image.h"
#include "platform/core/Math.h"
#include "platform/pictures/PicturePainter.h"
#include "platform/pictures/PictureRecipe.h"

namespace platform {

class PictureBook {
public:
    // Adds the recipes of one file ({"pictures":[...]}); returns false and fills *error with
    // the file and the field at fault, leaving the book as it was. Throws nothing.
    bool LoadFile(const std::filesystem::path& jsonFile, std::string* error);
    // Whether a picture of that name has been loaded.
    bool Has(const std::string& name) const;
    // All picture names, sorted.
    std::vector<std::string> Names() const;
    // Paints a picture. `emoji` draws emoji text at a pixel size; it may be empty, and then
    // emoji recipes fail with an error.
    // `scale` is image pixels per recipe pixel (2 on a 2x screen).
    std::optional<Image> Render(const std::string& name,
                                const std::function<std::optional<Image>(const std::string& utf8, int px)>& emoji,
                                std::string* error, float scale = 1) const;
    // The picture's size in recipe pixels (what Render gives at scale 1); 0 x 0 when unknown.
    Vector2Int SizeOf(const std::string& name) const;

private:
    PicturePainter::RecipeLookup Lookup() const;
    std::map<std::string, PictureRecipe> recipes_;
};

}  // namespace platform
