/*
 * Maps between screen pixels and centred, y-up design pixels; everything here divides or
 * multiplies by Scale, so ToScreen and FromScreen undo each other for one screen size.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/data/AuthoredFields.h"

namespace platform {

TS_REGISTER_COMPONENT(Canvas);

void Canvas::ApplyAuthored(const AuthoredFields& f) { sortingOrder = f.GetInt("sortingOrder", sortingOrder); }

float Canvas::Scale(Vector2Int screen) {
    // Without this an empty screen would give 0, which DesignSize and FromScreen divide by.
    if (screen.x <= 0 || screen.y <= 0) return 1;
    // The smaller ratio keeps the whole design visible: 1440 x 1280 gives min(2, 1) = 1.
    return std::min(screen.x / kDesignWidth, screen.y / kDesignHeight);
}

float Canvas::PictureScale(Vector2Int screen) {
    constexpr float kSteps = 8, kLargest = 4;
    return std::clamp(std::round(Scale(screen) * kSteps) / kSteps, 1.0f, kLargest);
}

Vector2 Canvas::DesignSize(Vector2Int screen) {
    const float s = Scale(screen);
    return {screen.x / s, screen.y / s};
}

Vector2 Canvas::ToScreen(Vector3 p, Vector2Int screen) {
    const float s = Scale(screen);
    return {screen.x * 0.5f + p.x * s, screen.y * 0.5f - p.y * s};
}

Vector2 Canvas::FromScreen(Vector2 p, Vector2Int screen) {
    const float s = Scale(screen);
    return {(p.x - screen.x * 0.5f) / s, (screen.y * 0.5f - p.y) / s};
}

}  // namespace platform
