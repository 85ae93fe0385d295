#pragma once
// One corner of a text quad. Positions are in the element's own space: design pixels around
// the rectangle's centre, y up, before the transform's scale and rotation.
#include "platform/core/Math.h"

namespace platform {

struct UIVertex {
    Vector3 position;
    Color color;
    Vector2 uv;
};

}  // namespace platform
