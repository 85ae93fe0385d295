#pragma once
// The main colour of a face picture, for the particles of its merge: the hue that covers
// most of the picture's coloured pixels, averaged over those pixels. Outlines, highlights
// and greys do not count, so a red apple with a brown stalk and a white shine reads red.
#include "platform/pictures/Image.h"
#include "platform/core/Math.h"

namespace FaceColour {

// A warm gold for a picture with no coloured pixel (a grey face, or no pixels at all).
inline constexpr platform::Color kFallback{1.0f, 0.78f, 0.24f, 1.0f};

platform::Color MainColour(const platform::Image& image);

}  // namespace FaceColour
