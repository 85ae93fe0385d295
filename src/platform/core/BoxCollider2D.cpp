/*
 * Gives an object a hit box in world units, built from its authored size and offset and its
 * transform.
 */
#include "platform/core/BoxCollider2D.h"

#include <cmath>

#include "platform/data/AuthoredFields.h"
#include "platform/core/Transform.h"

namespace platform {

TS_REGISTER_COMPONENT(BoxCollider2D);

void BoxCollider2D::ApplyAuthored(const AuthoredFields& f) {
    size = f.GetVector2("size", size);
    offset = f.GetVector2("offset", offset);
}

Rect BoxCollider2D::WorldBox() const {
    const Vector3 s = transform().lossyScale();
    const Vector3 c = transform().TransformPoint({offset.x, offset.y, 0});
    // A mirrored object has negative scale; size 1 at scale -2 still gives width 2.
    const float w = std::fabs(size.x * s.x), h = std::fabs(size.y * s.y);
    return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

}  // namespace platform
