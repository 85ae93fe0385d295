#pragma once
// Placement of a game object: local position, scale and rotation about the axis facing the
// viewer, relative to the parent. UI objects also carry a rectangle size and an anchor in
// design pixels; world objects ignore both.
#include "platform/core/Math.h"

namespace platform {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vector3 localPosition;
    Vector3 localScale{1, 1, 1};
    float localRotation = 0;  // degrees, counter-clockwise, about the viewer axis
    Vector2 size;             // UI rectangle size (design pixels)
    Vector2 anchor;           // UI: -1..1 within the parent's rectangle, (0,0) = centre

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    Vector3 position() const;  // world (or canvas) position
    void SetPosition(Vector3 world);
    Vector3 lossyScale() const;
    float rotation() const;  // accumulated degrees
    // Maps a point of this transform's local space to world space and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // World-space rectangle of a UI object (centre-based), its size scaled by lossyScale.
    Rect WorldRect() const;

private:
    Vector3 AnchorOffset() const;
    GameObject& owner_;
};

}  // namespace platform
