#pragma once
// Picture operations the font and emoji paths need on plain RGBA images: cutting away
// transparent borders and shrinking with an area filter. Colour emoji come from a single
// 109 px strike, so every emoji on screen is a downscale; a point or bilinear sample would
// alias the thin outlines, while averaging every covered source pixel keeps them smooth.
#include "platform/pictures/Image.h"

namespace platform {

// The smallest box holding every pixel with alpha > 0, in source pixels.
struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
    bool Empty() const { return width <= 0 || height <= 0; }
};

class ImageOps {
public:
    // The box of visible pixels; empty for a fully transparent image.
    static PixelBox OpaqueBounds(const Image& image);
    // A copy of one rectangle of the image; the box must lie inside it.
    static Image Crop(const Image& image, PixelBox box);
    // Resizes to width x height, each target pixel the coverage-weighted mean of the source
    // pixels under it. Colours are averaged premultiplied, so transparent neighbours do not
    // darken the edges.
    static Image ScaleArea(const Image& image, int width, int height);
    // Scales the image to fit a size x size square without changing its shape, centred on
    // transparent pixels.
    static Image FitIntoSquare(const Image& image, int size);
};

}  // namespace platform
