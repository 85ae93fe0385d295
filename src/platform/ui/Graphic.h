#pragma once
// A UI element that draws something and can be hit by the pointer.
#include "platform/core/Backend.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class SpriteStore;
class Material;

struct UiRenderContext {
    IRenderer& renderer;
    SpriteStore& sprites;
    Vector2Int screen;
    float alpha = 1;  // product of the canvas groups above (reserved)

    Vector2 ToScreen(Vector3 canvasPoint) const;
    float scale() const;
};

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    Material* material = nullptr;  // borrowed; the widget that made it owns it

    void ApplyAuthored(const AuthoredFields& f) override;
    virtual void Render(UiRenderContext&) {}
    // Whether a canvas point lies on this element (its rectangle by default).
    virtual bool HitTest(Vector2 canvasPoint) const;
};

}  // namespace platform
