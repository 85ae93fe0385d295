#pragma once
// A named picture. Its pixels are made on first use (from the picture recipes or registered
// at run time) and uploaded to the renderer when first drawn.
#include <optional>
#include <string>

#include "platform/core/Backend.h"
#include "platform/pictures/Image.h"
#include "platform/core/Math.h"

namespace platform {

struct Sprite {
    std::string name;
    int width = 0;   // design pixels: the picture's size on a 1x screen, whatever its image holds
    int height = 0;
    float pixelsPerUnit = 100;  // design pixels per world unit
    Image image;                // width x imageScale pixels across
    float imageScale = 1;       // image pixels per design pixel
    bool fromRecipe = false;    // painted from a recipe, so it can be painted again at another scale
    float paintedFor = 0;       // the store's pixel scale when it was painted (the image may be
                                // smaller: very large pictures are held back)
    TextureId texture = 0;
    bool textureDirty = true;

    Vector2 WorldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
};

}  // namespace platform
