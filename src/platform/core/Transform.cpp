/*
 * Works out world placement on demand by walking up the parents. position calls the parent's
 * TransformPoint, which calls the parent's own position, and so on to the root. Nothing is cached,
 * so a change to a parent shows at once, at a cost that grows with depth.
 */
#include "platform/core/Transform.h"

#include <cmath>

#include "platform/core/GameObject.h"

namespace platform {
namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// Counter-clockwise in the XY plane: (1, 0) turned by 90 degrees becomes (0, 1). Z is left alone.
Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0) return v;
    const float r = degrees * kDegToRad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

Vector3 Transform::AnchorOffset() const {
    if (anchor.x == 0 && anchor.y == 0) return {};
    const Transform* p = parent();
    if (!p) return {};
    // Uses the parent's unscaled size because TransformPoint applies the scale later. Anchor x of
    // -1 in a parent 720 wide gives -360.
    return {anchor.x * p->size.x * 0.5f, anchor.y * p->size.y * 0.5f, 0};
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    const Vector3 local = localPosition + AnchorOffset();
    if (!p) return local;
    return p->TransformPoint(local);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 s = lossyScale();
    const Vector3 scaled{local.x * s.x, local.y * s.y, local.z * s.z};
    // Scale, then rotate, then move; InverseTransformPoint undoes these in the opposite order.
    return position() + Rotate(scaled, rotation());
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 s = lossyScale();
    Vector3 d = Rotate(world - position(), -rotation());
    // An axis scaled to 0 can't be inverted, so it yields 0 instead of dividing by zero.
    return {s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0, s.z != 0 ? d.z / s.z : 0};
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    Vector3 local = p ? p->InverseTransformPoint(world) : world;
    // position adds the anchor offset again, so it has to come off here.
    localPosition = local - AnchorOffset();
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    if (!p) return localScale;
    const Vector3 ps = p->lossyScale();
    return {ps.x * localScale.x, ps.y * localScale.y, ps.z * localScale.z};
}

float Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() + localRotation : localRotation;
}

Rect Transform::WorldRect() const {
    const Vector3 c = position();
    const Vector3 s = lossyScale();
    // The absolute value keeps the size positive under a mirroring scale: width 50 at scale -2
    // gives 100. Rotation is not taken into account.
    const float w = std::fabs(size.x * s.x), h = std::fabs(size.y * s.y);
    return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

}  // namespace platform
