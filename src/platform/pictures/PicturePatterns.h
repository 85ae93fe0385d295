#pragma once
// Decorative patterns laid over full-size background gradients. They are drawn from fixed
// pseudo-random sequences so a background looks the same on every run and in its thumbnail.
#include <string>

#include "platform/pictures/Image.h"
#include "platform/core/Math.h"

namespace platform {

class PicturePatterns {
public:
    // Draws `pattern` (dots, stripes, waves, hills, bubbles, stars) over the whole image;
    // `spacing` is the pattern period in px. Returns false for an unknown pattern.
    static bool Draw(Image& image, const std::string& pattern, Color color, float spacing);
};

}  // namespace platform
