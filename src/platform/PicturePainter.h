#pragma once
// Turns a checked picture recipe into pixels. The painter holds what drawing needs from the
// outside world: the emoji renderer (a font lives in a backend, not here) and a way to find
// other recipes by name, for "picture" parts that reuse a whole recipe.
#include <functional>
#include <optional>
#include <string>

#include "platform/Image.h"
#include "platform/PictureRecipe.h"

namespace platform {

class PicturePainter {
public:
    using EmojiRenderer = std::function<std::optional<Image>(const std::string& utf8, int px)>;
    using RecipeLookup = std::function<const PictureRecipe*(const std::string& name)>;

    PicturePainter(const EmojiRenderer& emoji, RecipeLookup lookup);

    // Paints `recipe` at width x height (0 = the recipe's own size); on failure returns nothing
    // and names the file and field in *error.
    std::optional<Image> Paint(const PictureRecipe& recipe, int width, int height, std::string* error) const;

private:
    bool PaintKind(const PictureRecipe& r, Image& image, std::string* error) const;
    bool PaintEmoji(const PictureRecipe& r, Image& image, std::string* error) const;
    bool PaintLayers(const PictureRecipe& r, Image& image, std::string* error) const;
    bool PaintReference(const PictureRecipe& r, Image& image, std::string* error) const;

    const EmojiRenderer& emoji_;
    RecipeLookup lookup_;
    mutable int depth_ = 0;  // "picture" parts can name each other; a cycle stops here
};

}  // namespace platform
