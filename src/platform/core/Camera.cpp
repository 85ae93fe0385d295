/*
 * Converts between screen pixels and world units for an orthographic view. Both conversions
 * measure from the screen centre, which shows the camera's position, and share PixelsPerUnit, so
 * each undoes the other in x and y.
 */
#include "platform/core/Camera.h"

#include "platform/data/AuthoredFields.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace platform {

TS_REGISTER_COMPONENT(Camera);

void Camera::ApplyAuthored(const AuthoredFields& f) {
    orthographicSize = f.GetFloat("orthographicSize", orthographicSize);
    backgroundColor = f.GetColor("backgroundColor", backgroundColor);
}

Camera* Camera::main() {
    if (!Engine::HasCurrent()) return nullptr;
    return Engine::Current().scenes().FindObjectOfType<Camera>();
}

float Camera::PixelsPerUnit() const {
    const Vector2Int screen = Engine::Current().screenSize();
    // A screen 1280 pixels high with orthographicSize 6.4 gives 100 pixels per unit. A size of
    // zero or less falls back to 1.
    return orthographicSize > 0 ? screen.y / (2.0f * orthographicSize) : 1.0f;
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const {
    const Vector2Int size = Engine::Current().screenSize();
    const float ppu = PixelsPerUnit();
    const Vector3 c = transform().position();
    // Screen y grows downwards and world y upwards, hence the minus.
    return {c.x + (screen.x - size.x * 0.5f) / ppu, c.y - (screen.y - size.y * 0.5f) / ppu, 0};
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector2Int size = Engine::Current().screenSize();
    const float ppu = PixelsPerUnit();
    const Vector3 c = transform().position();
    return {size.x * 0.5f + (world.x - c.x) * ppu, size.y * 0.5f - (world.y - c.y) * ppu};
}

}  // namespace platform
