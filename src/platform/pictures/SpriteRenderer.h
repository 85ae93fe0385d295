#pragma once
// Draws a picture in the world at its object's position, scale and rotation. Higher draw
// orders are drawn above lower ones; equal orders keep scene order.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Math.h"

namespace platform {

struct Sprite;
class Material;

class SpriteRenderer : public Component {
    TS_COMPONENT(SpriteRenderer)
public:
    const Sprite* sprite = nullptr;
    int sortingOrder = 0;
    Color color = Color::White();
    Material* material = nullptr;  // borrowed

    void ApplyAuthored(const AuthoredFields& f) override;
    // Picks a picture by name; an unknown name leaves no picture (logged once by the store).
    void SetSprite(const std::string& name);
    // The picture's size in world units times the object's scale.
    Vector2 WorldBoundsSize() const;
};

}  // namespace platform
