#pragma once
// Puts a UI element's quads on screen: a rectangle given in the element's own space (design
// pixels around its centre, before its scale and rotation) is carried through the transform
// chain and the canvas scale to a screen quad.
#include "platform/core/Backend.h"
#include "platform/core/Math.h"

namespace platform {

class Transform;
struct UiRenderContext;

class UiDraw {
public:
    // A textured quad; `src` width 0 means the whole texture.
    static void Quad(UiRenderContext& ctx, const Transform& t, Vector2 localCentre, Vector2 localSize,
                     TextureId texture, Rect src, Color tint);
    // A solid rectangle (an image without a picture). Rotation is not applied: the renderer's
    // fill is axis-aligned.
    static void Fill(UiRenderContext& ctx, const Transform& t, Vector2 localCentre, Vector2 localSize, Color c);
};

}  // namespace platform
