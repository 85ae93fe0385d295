#pragma once
// Scrolling lists show their cells only inside their viewport. A component that limits its
// subtree implements IClipper; drawing and hit testing ask UiClip for the rectangle that
// applies to an object (the intersection of every clipper above it).
#include "platform/core/Math.h"

namespace platform {

class GameObject;
struct UiRenderContext;

class IClipper {
public:
    virtual ~IClipper() = default;
    // The canvas rectangle (design pixels) the subtree is limited to.
    virtual Rect ClipRect() const = 0;
};

class UiClip {
public:
    // False when no active clipper sits on the object or above it.
    static bool Find(const GameObject& object, Rect& out);
    // Whether a canvas point survives the clipping that applies to the object.
    static bool Visible(const GameObject& object, Vector2 canvasPoint);
};

// Sets the renderer's clip for one element's drawing and turns it off again afterwards,
// so elements drawn later by other code are never clipped by accident.
class ClipScope {
public:
    ClipScope(UiRenderContext& ctx, const GameObject& object);
    ~ClipScope();
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;
    // False when the clip leaves nothing to draw.
    bool Drawable() const { return drawable_; }

private:
    UiRenderContext& ctx_;
    bool active_ = false;
    bool drawable_ = true;
};

}  // namespace platform
