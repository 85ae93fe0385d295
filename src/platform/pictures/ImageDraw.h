#pragma once
// Anti-aliased software drawing into an Image. Pictures for tiles, buttons and backgrounds are
// painted once at load time from recipes, so clarity beats speed here: shapes are described by
// signed distances or polygons and every edge pixel gets its exact-ish coverage.
// Coordinates are in pixels with (0, 0) at the top-left corner of the top-left pixel; a pixel's
// centre is at (x + 0.5, y + 0.5).
#include <vector>

#include "platform/pictures/Image.h"
#include "platform/core/Math.h"

namespace platform {

// A solid colour or a vertical gradient running from `top` at `from` to `bottom` at `to` (pixel rows).
struct Paint {
    Color top;
    Color bottom;
    float from = 0;
    float to = 0;
    static Paint Solid(Color c) { return {c, c, 0, 0}; }
    static Paint Vertical(Color top, Color bottom, float from, float to) { return {top, bottom, from, to}; }
    // The colour at pixel row centre y.
    Color At(float y) const;
};

// Blends `c` with the given coverage (0..1) over the pixel at (x, y), straight alpha "over".
void BlendPixel(Image& image, int x, int y, Color c, float coverage);

// Rounded rectangle filling `box`; the radius is clamped to half the shorter side.
void FillRoundRect(Image& image, const Rect& box, float radius, const Paint& paint);
// A border of `width` pixels lying just inside the edge of the rounded rectangle `box`.
void StrokeRoundRect(Image& image, const Rect& box, float radius, float width, Color color);
// Ellipse inscribed in `box` (a circle when the box is square).
void FillEllipse(Image& image, const Rect& box, const Paint& paint);
void FillCircle(Image& image, Vector2 centre, float radius, const Paint& paint);
// A ring whose outer edge is `radius` and which is `width` thick.
void FillRing(Image& image, Vector2 centre, float radius, float width, Color color);
// Part of a ring between two angles (degrees, clockwise from 12 o'clock), with round ends.
void FillArc(Image& image, Vector2 centre, float radius, float width, float fromDeg, float toDeg, Color color);
// A thick line through the points with round joins and caps; `closed` joins last to first.
void StrokePolyline(Image& image, const std::vector<Vector2>& points, float width, Color color, bool closed);

// Corners of a regular star: `points` tips on `outerRadius`, valleys at innerRatio * outerRadius,
// the first tip pointing up and then turned by rotationDeg clockwise.
std::vector<Vector2> StarPolygon(Vector2 centre, float outerRadius, float innerRatio, int points, float rotationDeg);
// Even-odd fill; four sub-rows per pixel row with exact horizontal coverage.
void FillPolygon(Image& image, const std::vector<Vector2>& polygon, const Paint& paint);

// Draws `src` over `dst` with its top-left corner at (dx, dy); parts outside dst are dropped.
void CompositeOver(Image& dst, const Image& src, int dx, int dy, float opacity = 1.0f);
// A soft shadow of the opaque parts of `src`: its alpha blurred by `blur` pixels and tinted.
// The result has the size of `src`; the caller places it with an offset under the picture.
Image SoftShadow(const Image& src, int blur, Color color);
// Resamples to the given size: box filter when shrinking, bilinear when growing.
Image ScaleImage(const Image& src, int width, int height);
// Makes the corners outside a rounded rectangle of the image's size transparent.
void ApplyRoundedCorners(Image& image, float radius);
// Multiplies every pixel's alpha by `opacity`.
void MultiplyAlpha(Image& image, float opacity);

}  // namespace platform
