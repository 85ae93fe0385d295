/*
 * Works out which canvas rectangle limits an object and applies it to the renderer. Find walks
 * from the object up through its parents and intersects their clippers' rectangles; Visible tests
 * a point against the result, and ClipScope holds it as the renderer's clip for its own lifetime.
 */
#include "platform/ui/UiClip.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"

namespace platform {
namespace {

Rect Intersect(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not meet give size 0, never a negative one, which ClipScope then tests
    // for.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

const IClipper* ClipperOn(const GameObject& object) {
    for (const auto& c : object.components()) {
        if (!c->IsAlive() || !c->enabled()) continue;
        if (auto* clipper = dynamic_cast<const IClipper*>(c.get())) return clipper;
    }
    return nullptr;
}

}  // namespace

bool UiClip::Find(const GameObject& object, Rect& out) {
    bool found = false;
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        const IClipper* clipper = ClipperOn(*o);
        if (!clipper) continue;
        // The first clipper overwrites out, whose earlier content means nothing; later ones can
        // only shrink it.
        out = found ? Intersect(out, clipper->ClipRect()) : clipper->ClipRect();
        found = true;
    }
    return found;
}

bool UiClip::Visible(const GameObject& object, Vector2 canvasPoint) {
    Rect clip;
    return !Find(object, clip) || clip.Contains(canvasPoint);
}

ClipScope::ClipScope(UiRenderContext& ctx, const GameObject& object) : ctx_(ctx) {
    Rect clip;
    if (!UiClip::Find(object, clip)) return;
    // Nothing can show, so the renderer's clip is left alone: an empty rectangle is what the
    // destructor passes to turn clipping off.
    if (clip.width <= 0 || clip.height <= 0) {
        drawable_ = false;
        return;
    }
    // Canvas y grows upwards, screen y downwards: the top edge becomes the minimum.
    const Vector2 topLeft = ctx.ToScreen({clip.x, clip.y + clip.height, 0});
    const Vector2 bottomRight = ctx.ToScreen({clip.x + clip.width, clip.y, 0});
    ctx.renderer.SetClip({topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y});
    active_ = true;
}

ClipScope::~ClipScope() {
    if (active_) ctx_.renderer.SetClip({});
}

}  // namespace platform
