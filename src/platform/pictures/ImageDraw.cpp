/*
 * Draws anti-aliased shapes, shadows and scaled copies into RGBA images on the CPU. Most shapes
 * hand FillByDistance a signed distance function, which it turns into coverage per pixel;
 * FillPolygon gathers coverage from sub-scanlines instead. Both end in BlendPixel, which lays the
 * colour over what is there, so the order of drawing calls matters. Pixel x spans x to x + 1 with
 * its centre at x + 0.5, and y grows downward. Blurring and scaling work on float copies and
 * return a new image.
 */
#include "platform/pictures/ImageDraw.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace platform {
namespace {

constexpr float kPi = 3.14159265358979f;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Clamped first, so a value out of range cannot wrap around in the byte; 0.5 becomes 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); }

// Signed distance to a rounded rectangle: negative inside, in pixels.
float RoundRectDistance(float px, float py, const Rect& box, float radius) {
    float hx = box.width * 0.5f, hy = box.height * 0.5f;
    // A radius beyond half the shorter side is cut to it, which turns the box into a pill or a
    // circle.
    float r = std::clamp(radius, 0.0f, std::min(hx, hy));
    // qx and qy tell how far the point lies beyond the inner box whose corners are the centres of
    // the corner arcs. For a 100 x 40 box at the origin with radius 10, the point (110, 20) has qx
    // = 20 and qy = -10, so the result is 20 + 0 - 10 = 10.
    float qx = std::fabs(px - (box.x + hx)) - (hx - r);
    float qy = std::fabs(py - (box.y + hy)) - (hy - r);
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    // The middle term counts only inside the inner box, where it gives the depth to the nearest
    // side: the centre of the same box gives 0 - 10 - 10 = -20.
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

// Visits the pixels that can be touched by a shape inside [x0, x1) x [y0, y1) and blends the
// paint with coverage 0.5 - distance, which is a one-pixel-wide linear edge ramp.
template <class Distance>
void FillByDistance(Image& image, float x0, float y0, float x1, float y1, const Paint& paint, Distance distance) {
    // The edge ramp reaches half a pixel outside the shape, hence the margin of one pixel. The
    // limits are also cut to the image.
    int left = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    int top = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    int right = std::min(image.width, static_cast<int>(std::ceil(x1)) + 1);
    int bottom = std::min(image.height, static_cast<int>(std::ceil(y1)) + 1);
    for (int y = top; y < bottom; ++y) {
        float cy = static_cast<float>(y) + 0.5f;
        // The paint changes only with y, so one colour serves the whole row.
        Color c = paint.At(cy);
        for (int x = left; x < right; ++x) {
            // A pixel centre on the edge gets 0.5, one 0.2 outside gets 0.3, and one half a pixel
            // or more inside gets 1.
            float coverage = Clamp01(0.5f - distance(static_cast<float>(x) + 0.5f, cy));
            if (coverage > 0.0f) BlendPixel(image, x, y, c, coverage);
        }
    }
}

float SegmentDistance(float px, float py, Vector2 a, Vector2 b) {
    float vx = b.x - a.x, vy = b.y - a.y;
    float lengthSq = vx * vx + vy * vy;
    // t is the nearest point's place along the segment, held between the ends, which is what gives
    // lines round ends. A segment of no length uses t = 0 and measures to the point a.
    float t = lengthSq > 0.0f ? Clamp01(((px - a.x) * vx + (py - a.y) * vy) / lengthSq) : 0.0f;
    return std::hypot(px - (a.x + t * vx), py - (a.y + t * vy));
}

// Point on a circle at an angle measured clockwise from 12 o'clock.
Vector2 OnCircle(Vector2 centre, float radius, float deg) {
    float a = deg * kPi / 180.0f;
    // The cosine is subtracted because y grows downward: 0 degrees is above the centre, 90 to its
    // right.
    return {centre.x + radius * std::sin(a), centre.y - radius * std::cos(a)};
}

// Adds the part of [xa, xb) that falls in each pixel column to `row` (indexed from `left`).
void AddSpan(std::vector<float>& row, int left, float xa, float xb, float weight) {
    // Columns outside the row are cut off. With left 0 and weight 0.25, a span from 2.25 to 4.5
    // adds 0.1875, 0.25 and 0.125 to columns 2, 3 and 4.
    int first = std::max(0, static_cast<int>(std::floor(xa)) - left);
    int last = std::min(static_cast<int>(row.size()) - 1, static_cast<int>(std::floor(xb)) - left);
    for (int k = first; k <= last; ++k) {
        float px = static_cast<float>(k + left);
        float overlap = std::min(xb, px + 1.0f) - std::max(xa, px);
        if (overlap > 0.0f) row[static_cast<size_t>(k)] += overlap * weight;
    }
}

}  // namespace

Color Paint::At(float y) const {
    // An empty or reversed range means the top colour everywhere, and keeps the division below
    // from meeting zero.
    if (to <= from) return top;
    float t = Clamp01((y - from) / (to - from));
    return {top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
            top.a + (bottom.a - top.a) * t};
}

void BlendPixel(Image& image, int x, int y, Color c, float coverage) {
    // Pixels off the image are ignored, so callers may pass any position.
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
    float sa = Clamp01(c.a * coverage);
    // Besides saving work, this keeps oa above zero for the division below.
    if (sa <= 0.0f) return;
    uint8_t* p = image.At(x, y);
    float da = p[3] / 255.0f;
    // The old pixel keeps the share the new one leaves open. Half-covered white over opaque black
    // has sa 0.5, keep 0.5 and oa 1, giving grey 128. Over a clear pixel keep is 0, so the result
    // is the new colour, whatever the clear pixel held.
    float keep = da * (1.0f - sa);
    float oa = sa + keep;
    const float src[3] = {c.r, c.g, c.b};
    for (int ch = 0; ch < 3; ++ch) p[ch] = ToByte((src[ch] * sa + (p[ch] / 255.0f) * keep) / oa);
    p[3] = ToByte(oa);
}

void FillRoundRect(Image& image, const Rect& box, float radius, const Paint& paint) {
    FillByDistance(image, box.x, box.y, box.x + box.width, box.y + box.height, paint,
                   [&](float px, float py) { return RoundRectDistance(px, py, box, radius); });
}

void StrokeRoundRect(Image& image, const Rect& box, float radius, float width, Color color) {
    FillByDistance(image, box.x, box.y, box.x + box.width, box.y + box.height, Paint::Solid(color),
                   [&](float px, float py) {
                       float d = RoundRectDistance(px, py, box, radius);
                       // The larger of the two distances keeps only points inside the outline and
                       // at most width deep, so the stroke lies within the box. With width 4, d =
                       // -2 gives -2 (painted) and d = -6 gives 2 (not painted).
                       return std::max(d, -d - width);
                   });
}

void FillEllipse(Image& image, const Rect& box, const Paint& paint) {
    float rx = box.width * 0.5f, ry = box.height * 0.5f;
    // A box without area draws nothing; the radii are divisors below.
    if (rx <= 0.0f || ry <= 0.0f) return;
    float cx = box.x + rx, cy = box.y + ry;
    // Distance estimate k0 (k0 - 1) / k1: exact for circles and good enough at the edge of ellipses.
    FillByDistance(image, box.x, box.y, box.x + box.width, box.y + box.height, paint, [&](float px, float py) {
        float ux = (px - cx) / rx, uy = (py - cy) / ry;
        // k0 is 1 on the outline. For a circle of radius 10 and a point 12 from the centre, k0 is
        // 1.2 and k1 is 0.12, so the result is 1.2 * 0.2 / 0.12 = 2.
        float k0 = std::hypot(ux, uy);
        float k1 = std::hypot(ux / rx, uy / ry);
        // k1 is zero only at the very centre, which gets the shorter radius as its depth.
        return k1 > 0.0f ? k0 * (k0 - 1.0f) / k1 : -std::min(rx, ry);
    });
}

void FillCircle(Image& image, Vector2 centre, float radius, const Paint& paint) {
    FillEllipse(image, {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}, paint);
}

void FillRing(Image& image, Vector2 centre, float radius, float width, Color color) {
    // The radius is that of the outer edge: radius 20 and width 4 paint the band from 16 to 20
    // around a middle line at 18.
    float middle = radius - width * 0.5f;
    FillByDistance(image, centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius,
                   Paint::Solid(color), [&](float px, float py) {
                       return std::fabs(std::hypot(px - centre.x, py - centre.y) - middle) - width * 0.5f;
                   });
}

void FillArc(Image& image, Vector2 centre, float radius, float width, float fromDeg, float toDeg, Color color) {
    float middle = radius - width * 0.5f;
    // Brings the sweep into the range above 0 up to 360: from 350 to 10 gives -340 and then 20.
    // Equal angles give a full circle.
    float span = std::fmod(toDeg - fromDeg, 360.0f);
    if (span <= 0.0f) span += 360.0f;
    // The round caps sit on the middle line and reach half the width past both end angles.
    Vector2 capA = OnCircle(centre, middle, fromDeg), capB = OnCircle(centre, middle, fromDeg + span);
    FillByDistance(image, centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius,
                   Paint::Solid(color), [&](float px, float py) {
                       float dx = px - centre.x, dy = py - centre.y;
                       // The same clockwise angle from 12 o'clock that OnCircle uses.
                       float angle = std::atan2(dx, -dy) * 180.0f / kPi;
                       // Degrees past the start of the arc. The 720 keeps the value from going
                       // negative for start angles up to 540: start 350 and angle 5 give 375, then
                       // 15.
                       float along = std::fmod(angle - fromDeg + 720.0f, 360.0f);
                       if (along <= span) return std::fabs(std::hypot(dx, dy) - middle) - width * 0.5f;
                       // Outside the sweep only the nearer cap can cover the pixel.
                       float toCap = std::min(std::hypot(px - capA.x, py - capA.y), std::hypot(px - capB.x, py - capB.y));
                       return toCap - width * 0.5f;
                   });
}

void StrokePolyline(Image& image, const std::vector<Vector2>& points, float width, Color color, bool closed) {
    if (points.empty()) return;
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (Vector2 p : points) {
        x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
    }
    float half = width * 0.5f;
    // An open line has one segment fewer than points, but at least one, so a single point is drawn
    // as a dot. A closed line adds the segment back to the start.
    size_t segments = closed ? points.size() : std::max<size_t>(points.size() - 1, 1);
    FillByDistance(image, x0 - half, y0 - half, x1 + half, y1 + half, Paint::Solid(color), [&](float px, float py) {
        float best = 1e9f;
        for (size_t k = 0; k < segments; ++k) {
            Vector2 a = points[k], b = points[std::min((k + 1) % points.size(), points.size() - 1)];
            // Taking the nearest segment before painting means each pixel is blended once, so a
            // translucent line does not get denser at its joints.
            best = std::min(best, SegmentDistance(px, py, a, b));
        }
        return best - half;
    });
}

std::vector<Vector2> StarPolygon(Vector2 centre, float outerRadius, float innerRatio, int points, float rotationDeg) {
    std::vector<Vector2> corners;
    // The empty result is ignored by FillPolygon.
    if (points < 2) return corners;
    // Half the angle between two tips: 5 points give 10 corners 36 degrees apart, with even ones
    // on the outer radius and odd ones on the inner.
    float step = 180.0f / static_cast<float>(points);
    for (int k = 0; k < 2 * points; ++k) {
        float r = (k % 2 == 0) ? outerRadius : outerRadius * innerRatio;
        corners.push_back(OnCircle(centre, r, rotationDeg + step * static_cast<float>(k)));
    }
    return corners;
}

// Scanline fill with four sample lines per pixel row and exact horizontal overlap. The polygon is
// closed by joining its last point to the first.
void FillPolygon(Image& image, const std::vector<Vector2>& polygon, const Paint& paint) {
    if (polygon.size() < 3) return;
    float minX = polygon[0].x, maxX = minX, minY = polygon[0].y, maxY = minY;
    for (Vector2 p : polygon) {
        minX = std::min(minX, p.x); maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y); maxY = std::max(maxY, p.y);
    }
    // Clamped while still floats: a point far off the image would not fit an int.
    const auto clampTo = [](float v, int size) { return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(size))); };
    int left = clampTo(std::floor(minX), image.width);
    int right = clampTo(std::ceil(maxX) + 1, image.width);
    int top = clampTo(std::floor(minY), image.height);
    int bottom = clampTo(std::ceil(maxY) + 1, image.height);
    if (left >= right) return;
    std::vector<float> row(static_cast<size_t>(right - left));
    std::vector<float> crossings;
    for (int y = top; y < bottom; ++y) {
        std::fill(row.begin(), row.end(), 0.0f);
        for (int sub = 0; sub < 4; ++sub) {
            // The sample lines lie at 0.125, 0.375, 0.625 and 0.875 of the row.
            float sy = static_cast<float>(y) + (static_cast<float>(sub) + 0.5f) * 0.25f;
            crossings.clear();
            for (size_t k = 0; k < polygon.size(); ++k) {
                Vector2 a = polygon[k], b = polygon[(k + 1) % polygon.size()];
                // Testing with <= on both ends counts a corner lying on the line once where the
                // outline passes through it, and skips level edges, so the divisor is not zero.
                // The edge from (0, 0) to (10, 20) crosses sy = 5 at x = 2.5.
                if ((a.y <= sy) != (b.y <= sy)) crossings.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
            }
            std::sort(crossings.begin(), crossings.end());
            // Filling between pairs of sorted crossings is the even-odd rule: an area the outline
            // encloses twice stays empty. Four full spans of weight 0.25 add up to coverage 1.
            for (size_t k = 0; k + 1 < crossings.size(); k += 2) AddSpan(row, left, crossings[k], crossings[k + 1], 0.25f);
        }
        Color c = paint.At(static_cast<float>(y) + 0.5f);
        for (int x = left; x < right; ++x) {
            float coverage = row[static_cast<size_t>(x - left)];
            // Blended after all four lines are summed, so a pixel is painted once per polygon.
            if (coverage > 0.0f) BlendPixel(image, x, y, c, coverage);
        }
    }
}

void MultiplyAlpha(Image& image, float opacity) {
    // Only the alpha bytes change; with straight alpha the colours stay as they are.
    for (size_t k = 3; k < image.pixels.size(); k += 4) image.pixels[k] = ToByte(image.pixels[k] / 255.0f * opacity);
}

void ApplyRoundedCorners(Image& image, float radius) {
    Rect box{0, 0, static_cast<float>(image.width), static_cast<float>(image.height)};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            float coverage = Clamp01(0.5f - RoundRectDistance(x + 0.5f, y + 0.5f, box, radius));
            // Scales the existing alpha, so clear areas stay clear. A second call would thin the
            // corner edges again.
            if (coverage < 1.0f) image.At(x, y)[3] = ToByte(image.At(x, y)[3] / 255.0f * coverage);
        }
    }
}

void CompositeOver(Image& dst, const Image& src, int dx, int dy, float opacity) {
    // The limits are in source pixels: dx = -5 starts at source column 5, and dx = 90 on a target
    // 100 wide stops before column 10.
    int x0 = std::max(0, -dx), y0 = std::max(0, -dy);
    int x1 = std::min(src.width, dst.width - dx), y1 = std::min(src.height, dst.height - dy);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const uint8_t* s = src.At(x, y);
            if (s[3] == 0) continue;
            Color c{s[0] / 255.0f, s[1] / 255.0f, s[2] / 255.0f, s[3] / 255.0f};
            // The opacity goes in as coverage, which multiplies the source's own alpha.
            BlendPixel(dst, x + dx, y + dy, c, opacity);
        }
    }
}

namespace {

// One pass of a running-sum box blur over a line of `count` values spaced `stride` apart.
void BoxBlurLine(float* data, int count, int stride, int radius, std::vector<float>& scratch) {
    // Results wait in scratch because the running sum still needs the old values behind the
    // current position.
    scratch.assign(static_cast<size_t>(count), 0.0f);
    float sum = 0.0f;
    float scale = 1.0f / static_cast<float>(2 * radius + 1);
    // Values beyond the ends count as 0, so the blur fades towards the image border.
    auto at = [&](int k) { return (k < 0 || k >= count) ? 0.0f : data[static_cast<std::ptrdiff_t>(k) * stride]; };
    for (int k = -radius; k <= radius; ++k) sum += at(k);
    for (int k = 0; k < count; ++k) {
        scratch[static_cast<size_t>(k)] = sum * scale;
        // Moves the window one step by adding the value that enters and taking off the one that
        // leaves, so the cost per value does not grow with the radius.
        sum += at(k + radius + 1) - at(k - radius);
    }
    for (int k = 0; k < count; ++k) data[static_cast<std::ptrdiff_t>(k) * stride] = scratch[static_cast<size_t>(k)];
}

// Source taps and weights of one output sample along an axis.
struct Taps {
    std::vector<int> index;
    std::vector<float> weight;
};

Taps TapsFor(int out, int srcCount, int dstCount) {
    Taps taps;
    // Source samples per output sample; above 1 means shrinking.
    float scale = static_cast<float>(srcCount) / static_cast<float>(dstCount);
    if (scale > 1.0f) {
        // Shrinking: every source sample under the output pixel counts by its overlap.
        float a = out * scale, b = a + scale;
        // Going from 5 samples to 2, scale is 2.5 and output 0 covers 0 to 2.5: samples 0, 1 and 2
        // weigh 0.4, 0.4 and 0.2.
        for (int k = static_cast<int>(std::floor(a)); k < static_cast<int>(std::ceil(b)) && k < srcCount; ++k) {
            float overlap = std::min(b, k + 1.0f) - std::max(a, static_cast<float>(k));
            if (overlap > 0.0f) { taps.index.push_back(k); taps.weight.push_back(overlap / scale); }
        }
        return taps;
    }
    // Linear blend of the two nearest samples, measured between centres. Going from 2 to 4, output
    // 1 falls at 0.25 and takes 0.75 of sample 0 and 0.25 of sample 1. At equal sizes t is 0 and
    // samples are copied.
    float centre = (out + 0.5f) * scale - 0.5f;
    int k0 = static_cast<int>(std::floor(centre));
    float t = centre - static_cast<float>(k0);
    // At the borders both taps fall on the edge sample, so the weights still add up to 1.
    taps.index = {std::clamp(k0, 0, srcCount - 1), std::clamp(k0 + 1, 0, srcCount - 1)};
    taps.weight = {1.0f - t, t};
    return taps;
}

// Premultiplied float copy: resampling straight alpha would bleed the colour of clear pixels.
std::vector<float> Premultiplied(const Image& src) {
    std::vector<float> out(src.pixels.size());
    for (size_t k = 0; k < src.pixels.size(); k += 4) {
        float a = src.pixels[k + 3] / 255.0f;
        for (size_t ch = 0; ch < 3; ++ch) out[k + ch] = src.pixels[k + ch] / 255.0f * a;
        out[k + 3] = a;
    }
    return out;
}

}  // namespace

// Uses only the alpha of src and returns an image of the same size, so the source needs a clear
// margin for the blur to spread into.
Image SoftShadow(const Image& src, int blur, Color color) {
    Image out(src.width, src.height);
    std::vector<float> alpha(static_cast<size_t>(src.width) * src.height);
    for (size_t k = 0; k < alpha.size(); ++k) alpha[k] = src.pixels[k * 4 + 3] / 255.0f;
    // Three box passes approximate a Gaussian; each pass reaches a third of the blur.
    int radius = std::max(1, (blur + 2) / 3);
    std::vector<float> scratch;
    // The radius is rounded up: blur 8 gives 3, a reach of 9 over the three passes. Blur 0 skips
    // them and leaves a sharp silhouette.
    for (int pass = 0; pass < 3 && blur > 0; ++pass) {
        for (int y = 0; y < src.height; ++y) BoxBlurLine(&alpha[static_cast<size_t>(y) * src.width], src.width, 1, radius, scratch);
        // A column is a line whose values lie one image width apart.
        for (int x = 0; x < src.width; ++x) BoxBlurLine(&alpha[static_cast<size_t>(x)], src.height, src.width, radius, scratch);
    }
    for (size_t k = 0; k < alpha.size(); ++k) {
        out.pixels[k * 4] = ToByte(color.r);
        out.pixels[k * 4 + 1] = ToByte(color.g);
        out.pixels[k * 4 + 2] = ToByte(color.b);
        out.pixels[k * 4 + 3] = ToByte(alpha[k] * color.a);
    }
    return out;
}

Image ScaleImage(const Image& src, int width, int height) {
    if (src.Empty() || width <= 0 || height <= 0) return Image();
    std::vector<float> in = Premultiplied(src);
    // Scaled in x first and then in y; this buffer already has the new width but still the old
    // height.
    std::vector<float> across(static_cast<size_t>(width) * src.height * 4, 0.0f);
    for (int x = 0; x < width; ++x) {
        // The taps depend only on the column, so all rows share them.
        Taps taps = TapsFor(x, src.width, width);
        for (int y = 0; y < src.height; ++y)
            for (size_t t = 0; t < taps.index.size(); ++t)
                for (int ch = 0; ch < 4; ++ch)
                    across[(static_cast<size_t>(y) * width + x) * 4 + ch] +=
                        in[(static_cast<size_t>(y) * src.width + taps.index[t]) * 4 + ch] * taps.weight[t];
    }
    Image out(width, height);
    for (int y = 0; y < height; ++y) {
        Taps taps = TapsFor(y, src.height, height);
        for (int x = 0; x < width; ++x) {
            float px[4] = {0, 0, 0, 0};
            for (size_t t = 0; t < taps.index.size(); ++t)
                for (int ch = 0; ch < 4; ++ch)
                    px[ch] += across[(static_cast<size_t>(taps.index[t]) * width + x) * 4 + ch] * taps.weight[t];
            uint8_t* o = out.At(x, y);
            // Divides the alpha back out to return to straight colour; a clear pixel gets black
            // and avoids dividing by zero.
            for (int ch = 0; ch < 3; ++ch) o[ch] = px[3] > 0.0f ? ToByte(px[ch] / px[3]) : 0;
            o[3] = ToByte(px[3]);
        }
    }
    return out;
}

}  // namespace platform
