#pragma once
// A named picture. Its pixels are made on first use (from the picture recipes or registered
// at run time) and uploaded to the renderer when first drawn.
#include <optional>
#include <string>

#include "platform/Backend.h"
#include "platform/Image.h"
#include "platform/Math.h"

namespace platform {

struct Sprite {
    std::string name;
    int width = 0;   // pixels
    int height = 0;  // pixels
    float pixelsPerUnit = 100;
    Image image;
    TextureId texture = 0;
    bool textureDirty = true;

    Vector2 WorldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
};

}  // namespace platform
