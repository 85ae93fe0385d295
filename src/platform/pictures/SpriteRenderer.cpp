/*
 * Takes a sprite's picture, order and colour from authored data, finding the picture by name in
 * the engine's store, and measures its size in the world.
 */
#include "platform/pictures/SpriteRenderer.h"

#include <cmath>

#include "platform/data/AuthoredFields.h"
#include "platform/core/Engine.h"
#include "platform/pictures/SpriteStore.h"
#include "platform/core/Transform.h"

namespace platform {

TS_REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::ApplyAuthored(const AuthoredFields& f) {
    // A missing field keeps the current value, while an empty sprite name clears the picture.
    if (f.Has("sprite")) SetSprite(f.GetString("sprite", ""));
    sortingOrder = f.GetInt("order", sortingOrder);
    color = f.GetColor("color", color);
}

void SpriteRenderer::SetSprite(const std::string& name) {
    sprite = name.empty() ? nullptr : Engine::Current().sprites().Get(name);
}

Vector2 SpriteRenderer::WorldBoundsSize() const {
    if (!sprite) return {};
    const Vector2 s = sprite->WorldSize();
    const Vector3 scale = transform().lossyScale();
    // A mirrored object has a negative scale, but its size stays positive.
    return {std::fabs(s.x * scale.x), std::fabs(s.y * scale.y)};
}

}  // namespace platform
