#pragma once
// A picture on the UI: a named sprite stretched over the element's rectangle and tinted by
// its colour, or a plain colour rectangle without a sprite. Bars use the horizontal fill.
// (Named UIImage because platform::Image is the pixel buffer.)
#include <string>

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Graphic.h"

namespace platform {

struct Sprite;

class UIImage : public Graphic {
    TS_COMPONENT(UIImage)
public:
    // Rounded-corner materials need a picture with the corners cut away; the widget that
    // owns such materials installs this and hands back the replacement (null: draw as is).
    using CornerHook = const Sprite* (*)(const UIImage& image, const Sprite* source, const Material& material);
    static CornerHook RoundedCornerHook;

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
    // Whether the material asks for the rounded-corner replacement picture.
    static bool WantsRoundedCorners(const Material* material);

private:
    const Sprite* SpriteToDraw() const;
};

}  // namespace platform
