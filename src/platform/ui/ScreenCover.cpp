/*
 * Resizes and centres its element on every fit so that it fills the design-space screen without
 * distortion.
 */
#include "platform/ui/ScreenCover.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/pictures/Sprite.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIImage.h"

namespace platform {

TS_REGISTER_COMPONENT(ScreenCover);

Vector2 ScreenCover::Cover(Vector2 picture, Vector2 area) {
    if (picture.x <= 0 || picture.y <= 0) return area;
    const float grow = std::max(area.x / picture.x, area.y / picture.y);
    return {picture.x * grow, picture.y * grow};
}

void ScreenCover::Fit() {
    if (!Engine::HasCurrent()) return;
    const Vector2 screen = Canvas::DesignSize(Engine::Current().screenSize());
    const UIImage* image = GetComponent<UIImage>();
    // The picture's own shape; without one the authored rectangle's shape stands in.
    Vector2 shape = transform().size;
    if (image != nullptr && image->sprite != nullptr && image->sprite->width > 0 && image->sprite->height > 0)
        shape = {static_cast<float>(image->sprite->width), static_cast<float>(image->sprite->height)};
    // Cover keeps proportions, so this result can serve as the shape on the next frame.
    transform().size = Cover(shape, screen);
    transform().anchor = {0, 0};
    transform().localPosition = {0, 0, 0};
}

}  // namespace platform
