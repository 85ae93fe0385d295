#pragma once
// How the two rounded-corner materials cut a picture. Our renderer has no shaders, so an
// image carrying one of these materials is drawn from a replacement picture: the source
// scaled to the size it is drawn at, with everything outside a rounded rectangle faded out.
//
// "Game/UI/UICornerRadius": "_CornerRadius" is a share (0..1) of half the shorter side,
// "_CornerSmooth" (0..1) widens the soft edge up to the whole radius, "_InnerSize" (0..0.5)
// pulls the shape in from every edge by that share of the shorter side.
// "UI/RoundedCorners/RoundedCorners": "_WidthHeightRadius" is (width, height, radius, crop)
// in the rectangle's pixels; crop pulls the shape in from every edge by that many pixels.
#include "platform/pictures/Image.h"
#include "platform/core/Math.h"

namespace platform {
class Material;
struct Sprite;
}  // namespace platform

// The shaders and parameters both sides agree on.
inline constexpr const char* kCornerRadiusShader = "Game/UI/UICornerRadius";
inline constexpr const char* kRoundedCornersShader = "UI/RoundedCorners/RoundedCorners";
inline constexpr const char* kCornerRadiusProperty = "_CornerRadius";
inline constexpr const char* kCornerSmoothProperty = "_CornerSmooth";
inline constexpr const char* kInnerSizeProperty = "_InnerSize";
inline constexpr const char* kWidthHeightRadiusProperty = "_WidthHeightRadius";

struct RoundedCornerShape {
    float radius = 0;   // corner radius in picture pixels
    float inset = 0;    // pixels cut from every edge before rounding
    float feather = 1;  // width in pixels of the soft edge

    // The shape a material asks for on a picture of `pictureSize` pixels (the drawn size
    // times `pixelScale`). Values that make no sense (negative, NaN) read as none.
    static RoundedCornerShape FromMaterial(const platform::Material& material, platform::Vector2 pictureSize,
                                           float pixelScale);

    // How much of the pixel at (x, y) lies inside the shape, 0..1.
    float Coverage(float x, float y, int width, int height) const;
};

// The replacement picture: `source` (white when none) resampled to width x height and cut
// to the shape.
platform::Image PaintRoundedPicture(const platform::Sprite* source, int width, int height,
                                    const RoundedCornerShape& shape);
