#pragma once
// An orthographic camera looking down the viewer axis: it shows 2 * orthographicSize world
// units of height, centred on its object's position, scaled to the screen.
#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Math.h"

namespace platform {

class Camera : public Component {
    TS_COMPONENT(Camera)
public:
    float orthographicSize = 6.4f;
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1};

    void ApplyAuthored(const AuthoredFields& f) override;

    // The first active camera of the loaded scenes.
    static Camera* main();

    float PixelsPerUnit() const;  // screen pixels per world unit
    Vector3 ScreenToWorldPoint(Vector2 screen) const;
    Vector2 WorldToScreenPoint(Vector3 world) const;
};

}  // namespace platform
