/*
 * Carries element rectangles to the screen: the centre goes through the transform and ToScreen,
 * the size is multiplied by the transform's scale and the canvas scale, and the context's alpha
 * fades the colour.
 */
#include "platform/ui/UiDraw.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/ui/Graphic.h"

namespace platform {

void UiDraw::Quad(UiRenderContext& ctx, const Transform& t, Vector2 localCentre, Vector2 localSize,
                  TextureId texture, Rect src, Color tint) {
    const Vector3 scale = t.lossyScale();
    DrawQuad q;
    q.texture = texture;
    q.src = src;
    q.center = ctx.ToScreen(t.TransformPoint({localCentre.x, localCentre.y, 0}));
    // A width of 100 with a transform scale of 0.5 and a canvas scale of 2 gives 100 on screen.
    q.size = {localSize.x * scale.x * ctx.scale(), localSize.y * scale.y * ctx.scale()};
    // Canvas angles turn counter-clockwise with y up; the screen turns clockwise with y down.
    q.rotationDeg = -t.rotation();
    q.tint = tint;
    q.tint.a *= ctx.alpha;
    ctx.renderer.Draw(q);
}

void UiDraw::Fill(UiRenderContext& ctx, const Transform& t, Vector2 localCentre, Vector2 localSize, Color c) {
    const Vector3 scale = t.lossyScale();
    const Vector2 centre = ctx.ToScreen(t.TransformPoint({localCentre.x, localCentre.y, 0}));
    // A mirrored element has a negative scale; without fabs the corner computed below would lie on
    // the wrong side of the centre.
    const float w = std::fabs(localSize.x * scale.x * ctx.scale());
    const float h = std::fabs(localSize.y * scale.y * ctx.scale());
    c.a *= ctx.alpha;
    ctx.renderer.FillRect({centre.x - w * 0.5f, centre.y - h * 0.5f, w, h}, c);
}

}  // namespace platform
