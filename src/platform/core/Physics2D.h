#pragma once
// Point queries against the box hit areas of the loaded scenes.
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class BoxCollider2D;

class Physics2D {
public:
    // Every active hit area containing the point, the one drawn on top first (by the draw
    // order of a picture on the same object, then later objects first).
    static std::vector<BoxCollider2D*> OverlapPointAll(Vector2 point);
};

}  // namespace platform
