/*
 * Turns a material's values into a rounded box measured in picture pixels and cuts pictures with
 * it. FromMaterial picks a reader by shader name and then limits inset and radius to what the
 * picture can hold. PaintRoundedPicture starts from the scaled source, or from white, and
 * multiplies each pixel's fourth byte by Coverage, leaving the other channels as they are.
 */
#include "widgets/RoundedCornerShape.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/pictures/ImageDraw.h"
#include "platform/pictures/Material.h"
#include "platform/pictures/Sprite.h"

namespace {

// A number from a material that must be a non-negative size.
float Size(float v) { return std::isfinite(v) && v > 0 ? v : 0.0f; }
// An infinite value reads as 0 here, not as `hi`.
float Share(float v, float hi) { return std::isfinite(v) ? std::clamp(v, 0.0f, hi) : 0.0f; }

// On a 200 x 100 picture, radius 0.5, smooth 0.2 and inner 0.1 give an inset of 10, a radius of 25
// and a feather of 6 pixels.
RoundedCornerShape FromCornerRadius(const platform::Material& m, platform::Vector2 size) {
    using platform::Shader;
    // A material that never got its values draws with the widget's own defaults.
    const float radius = Share(m.GetFloat(Shader::PropertyToID(kCornerRadiusProperty), 0.1f), 1);
    const float smooth = Share(m.GetFloat(Shader::PropertyToID(kCornerSmoothProperty), 0), 1);
    const float inner = Share(m.GetFloat(Shader::PropertyToID(kInnerSizeProperty), 0), 0.5f);
    const float shorter = std::min(size.x, size.y);
    RoundedCornerShape shape;
    shape.inset = inner * shorter;
    shape.radius = radius * shorter * 0.5f;
    // Starts at 1 so that Coverage never divides by zero and even a hard edge gets one pixel of
    // smoothing.
    shape.feather = 1 + smooth * shape.radius;
    return shape;
}

RoundedCornerShape FromWidthHeightRadius(const platform::Material& m, platform::Vector2 size, float pixelScale) {
    const platform::Vector4 v = m.GetVector(platform::Shader::PropertyToID(kWidthHeightRadiusProperty));
    // The vector is in the rectangle's own pixels; the picture may be drawn finer.
    const float width = Size(v[0]);
    // A rectangle 100 wide painted 200 pixels wide gives k = 2, so a radius of 12 becomes 24.
    // Without a usable width the pixel scale stands in.
    const float k = width > 0 ? size.x / width : pixelScale;
    RoundedCornerShape shape;
    shape.radius = Size(v[2]) * k;
    shape.inset = Size(v[3]) * k;
    return shape;
}

}  // namespace

RoundedCornerShape RoundedCornerShape::FromMaterial(const platform::Material& material, platform::Vector2 pictureSize,
                                                    float pixelScale) {
    // Any shader name other than kCornerRadiusShader is read as the width-height-radius kind.
    RoundedCornerShape shape = material.shaderName == kCornerRadiusShader
                                   ? FromCornerRadius(material, pictureSize)
                                   : FromWidthHeightRadius(material, pictureSize, pixelScale);
    // The radius may not exceed half the shorter side left after the inset: at 100 x 60 with inset
    // 10, a radius of 35 becomes 20.
    const float half = std::max(0.0f, std::min(pictureSize.x, pictureSize.y) * 0.5f - shape.inset);
    shape.inset = std::min(shape.inset, std::min(pictureSize.x, pictureSize.y) * 0.5f);
    shape.radius = std::min(shape.radius, half);
    return shape;
}

float RoundedCornerShape::Coverage(float x, float y, int width, int height) const {
    // Signed distance to a rounded box centred in the picture, negative inside.
    const float hx = width * 0.5f - inset, hy = height * 0.5f - inset;
    // The inset has used up the whole picture, so nothing is inside.
    if (hx <= 0 || hy <= 0) return 0;
    const float qx = std::fabs(x - width * 0.5f) - (hx - radius);
    const float qy = std::fabs(y - height * 0.5f) - (hy - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    // The hypot part measures distance around the corners; the min part is below zero only deep
    // inside, where both q values are negative. On the outline the distance is 0 and coverage is
    // one half.
    const float distance = outside + std::min(std::max(qx, qy), 0.0f) - radius;
    return std::clamp(0.5f - distance / feather, 0.0f, 1.0f);
}

platform::Image PaintRoundedPicture(const platform::Sprite* source, int width, int height,
                                    const RoundedCornerShape& shape) {
    platform::Image picture;
    if (source != nullptr && !source->image.Empty()) {
        picture = platform::ScaleImage(source->image, width, height);
    } else {
        picture = platform::Image(width, height);
        std::fill(picture.pixels.begin(), picture.pixels.end(), uint8_t{255});
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Sampled at the pixel's centre; with no inset and feather 1, the middle of an edge
            // row is 0.5 inside and stays fully opaque.
            const float c = shape.Coverage(x + 0.5f, y + 0.5f, width, height);
            if (c >= 1) continue;
            uint8_t* p = picture.At(x, y);
            p[3] = static_cast<uint8_t>(std::lround(p[3] * c));
        }
    return picture;
}
