/*
 * Draws a sprite, a provider's picture or a plain rectangle for one UI element. Render takes the
 * rectangle from DrawnRect, which applies the aspect fit and then the fill, sets the clip, and
 * passes the picture chosen by PictureToDraw to UiDraw.
 */
#include "platform/ui/UIImage.h"

#include <algorithm>

#include "platform/data/AuthoredFields.h"
#include "platform/core/Engine.h"
#include "platform/pictures/Material.h"
#include "platform/pictures/Sprite.h"
#include "platform/pictures/SpriteStore.h"
#include "platform/core/Transform.h"
#include "platform/ui/UiClip.h"
#include "platform/ui/UiDraw.h"

namespace platform {

TS_REGISTER_COMPONENT(UIImage);

void UIImage::ApplyAuthored(const AuthoredFields& f) {
    Graphic::ApplyAuthored(f);
    preserveAspect = f.GetBool("preserveAspect", preserveAspect);
    fillAmount = f.GetFloat("fillAmount", fillAmount);
    const std::string name = f.GetString("sprite", "");
    if (!name.empty()) SetSprite(name);
}

void UIImage::SetSprite(const std::string& name) {
    sprite = Engine::HasCurrent() ? Engine::Current().sprites().Get(name) : nullptr;
}

const Sprite* UIImage::PictureToDraw() const {
    // The provider is given the fitted size before the fill. When it returns null, the sprite is
    // drawn after all.
    if (material != nullptr)
        if (PictureProvider* provider = material->pictureProvider())
            if (const Sprite* picture = provider->PictureFor({*this, sprite, FittedSize()}, *material)) return picture;
    return sprite;
}

Vector2 UIImage::FittedSize() const {
    Vector2 size = transform().size;
    if (preserveAspect && sprite != nullptr && sprite->width > 0 && sprite->height > 0 && size.x > 0 && size.y > 0) {
        // The smaller ratio keeps both sides inside: a 200 x 100 sprite in a 100 x 100 element has
        // ratios 0.5 and 1, so it is drawn 100 x 50.
        const float fit = std::min(size.x / sprite->width, size.y / sprite->height);
        size = {sprite->width * fit, sprite->height * fit};
    }
    return size;
}

Rect UIImage::DrawnRect() const {
    const Vector2 size = FittedSize();
    const float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    // The left edge stays put while the fill shrinks the width: 100 wide at 0.25 covers -50 to
    // -25.
    return {-size.x * 0.5f, -size.y * 0.5f, size.x * fill, size.y};
}

void UIImage::Render(UiRenderContext& ctx) {
    const Rect r = DrawnRect();
    if (r.width <= 0 || r.height <= 0) return;
    // Must stay alive until the draw call is done, since its destructor turns the clip off.
    ClipScope clip(ctx, gameObject());
    if (!clip.Drawable()) return;
    const Vector2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    const Sprite* s = PictureToDraw();
    if (s == nullptr) {
        UiDraw::Fill(ctx, transform(), centre, {r.width, r.height}, color);
        return;
    }
    // The source is cut by the same fraction as the rectangle, so a partly filled picture is
    // cropped, not squeezed.
    const float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    // The source rectangle is in the image's own pixels, which a picture made for a 2x
    // screen has twice as many of as its design size.
    const Rect src{0, 0, static_cast<float>(s->image.width) * fill, static_cast<float>(s->image.height)};
    UiDraw::Quad(ctx, transform(), centre, {r.width, r.height}, ctx.sprites.TextureFor(*s, ctx.renderer), src, color);
}

}  // namespace platform
