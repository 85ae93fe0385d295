#pragma once
// A picture on the UI: a named sprite stretched over the element's rectangle and tinted by
// its colour, or a plain colour rectangle without a sprite. Bars use the horizontal fill.
// A material with a picture provider (rounded corners, say) supplies the picture instead.
// (Named UIImage because platform::Image is the pixel buffer.)
#include <string>

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Graphic.h"

namespace platform {

struct Sprite;

class UIImage : public Graphic {
    TS_COMPONENT(UIImage)
public:
    const Sprite* sprite = nullptr;  // borrowed from the sprite store
    bool preserveAspect = false;     // fit the picture inside the rectangle without stretching
    float fillAmount = 1;            // 0..1 of the width shown, from the left edge

    // Authored: "sprite" (name), "preserveAspect", "fillAmount", plus colour and raycastTarget.
    void ApplyAuthored(const AuthoredFields& f) override;
    // Picks a picture by name; an unknown name leaves none (the store logs it once).
    void SetSprite(const std::string& name);
    void Render(UiRenderContext& ctx) override;

    // The rectangle drawn, in the element's space: after aspect fitting and the fill.
    Rect DrawnRect() const;
    // The picture drawn now: the material's provider's, else the sprite (null: a colour panel).
    const Sprite* PictureToDraw() const;

private:
    Vector2 FittedSize() const;
};

}  // namespace platform
