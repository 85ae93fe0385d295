#pragma once
// A box-shaped hit area in the world plane, centred on its object (plus offset), scaled
// with it. Rotation is not taken into account: tiles never rotate.
#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Math.h"

namespace platform {

class BoxCollider2D : public Component {
    TS_COMPONENT(BoxCollider2D)
public:
    Vector2 size{1, 1};
    Vector2 offset;

    void ApplyAuthored(const AuthoredFields& f) override;
    Rect WorldBox() const;
    bool OverlapPoint(Vector2 world) const { return WorldBox().Contains(world); }
};

}  // namespace platform
