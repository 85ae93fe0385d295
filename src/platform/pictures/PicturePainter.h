#pragma once
// Turns a checked picture recipe into pixels. The painter holds what drawing needs from the
// outside world: the emoji renderer (a font lives in a backend, not here) and a way to find
// other recipes by name, for "picture" parts that reuse a whole recipe.
#include <functional>
#include <optional>
#include <string>

#include "platform/pictures/Image.h"
#include "platform/pictures/PictureRecipe.h"

namespace platform {

class PicturePainter {
public:
    using EmojiRenderer = std::function<std::optional<Image>(const std::string& utf8, int px)>;
    using RecipeLookup = std::function<const PictureRecipe*(const std::string& name)>;

    // `scale` is pixels per recipe pixel: a picture drawn on a 2x screen is painted with
    // every length of its recipe doubled (emoji taken from the font at twice the size), not
    // painted at 1x and enlarged.
    PicturePainter(const EmojiRenderer& emoji, RecipeLookup lookup, float scale = 1);

    // Paints `recipe` at width x height (0 = the recipe's own size), both in recipe pixels;
    // the image has scale times as many. On failure returns nothing and names the file and
    // field in *error.
    std::optional<Image> Paint(const PictureRecipe& recipe, int width, int height, std::string* error) const;
    // The size in recipe pixels that Paint(recipe, 0, 0) gives at scale 1.
    static Vector2Int OwnSize(const PictureRecipe& recipe, const RecipeLookup& lookup);
    // The recipe with every length multiplied by `scale`, its parts included.
    static PictureRecipe Scaled(const PictureRecipe& recipe, float scale);

private:
    std::optional<Image> PaintScaled(const PictureRecipe& recipe, int width, int height, std::string* error) const;
    bool PaintKind(const PictureRecipe& r, Image& image, std::string* error) const;
    bool PaintEmoji(const PictureRecipe& r, Image& image, std::string* error) const;
    bool PaintLayers(const PictureRecipe& r, Image& image, std::string* error) const;
    bool PaintReference(const PictureRecipe& r, Image& image, std::string* error) const;

    const EmojiRenderer& emoji_;
    RecipeLookup lookup_;
    float scale_ = 1;
    mutable int depth_ = 0;  // "picture" parts can name each other; a cycle stops here
};

}  // namespace platform
