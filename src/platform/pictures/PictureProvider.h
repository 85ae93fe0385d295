#pragma once
// A material's own source of pictures: an image drawn with the material asks it for the
// picture to draw instead of its sprite (a panel with its corners cut away, say). The
// material carries it, so what an image draws depends only on the material it holds.
#include "platform/core/Math.h"

namespace platform {

class Material;
class Object;
struct Sprite;

// What the drawing image hands over.
struct PictureRequest {
    const Object& drawer;   // the image; a provider may keep one picture per drawer
    const Sprite* source;   // the picture the image would draw, or null for a colour panel
    Vector2 size;           // drawn size in design pixels: after aspect fitting, before the fill
};

class PictureProvider {
public:
    virtual ~PictureProvider() = default;
    // The picture to draw, or null to draw the source as it is.
    virtual const Sprite* PictureFor(const PictureRequest& request, const Material& material) = 0;
};

}  // namespace platform
