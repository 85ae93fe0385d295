/*
 * Paints a recipe into an image. Paint converts the recipe from recipe pixels to image pixels
 * once, and PaintScaled then settles the size, lets PaintKind draw the content, and applies
 * shadow, rounded corners and opacity in that order. Simple shapes come from a table of free
 * functions, while emoji, layers and references are methods because they need the painter's
 * renderer, lookup or scale. Layers and references call PaintScaled again, and depth_ counts that
 * nesting, so one painter must not be used from two threads at once.
 */
#include "platform/pictures/PicturePainter.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/pictures/ImageDraw.h"
#include "platform/pictures/PicturePatterns.h"

namespace platform {
namespace {

// Nested layers count towards this limit as well as references: sixteen levels may be open, and
// the next one fails.
constexpr int kMaxDepth = 16;
// Pattern spacing is written for a picture this wide. A spacing of 60 becomes 30 in an image 360
// wide.
constexpr float kDesignWidth = 720.0f;

bool Fail(const PictureRecipe& r, const std::string& what, std::string* error) {
    if (error) *error = r.file + ": " + r.where + ": " + what;
    return false;
}

// The margin is taken off every side: 100 x 60 with margin 10 leaves 80 x 40 at (10, 10). A margin
// too big for the image gives size 0, not a negative one.
Rect Area(const PictureRecipe& r, const Image& image) {
    return {r.margin, r.margin, std::max(0.0f, image.width - 2 * r.margin), std::max(0.0f, image.height - 2 * r.margin)};
}

// A gradient runs from the top to the bottom of `area`, so callers pass the box of the shape being
// filled, not the whole image.
Paint FillOf(const PictureRecipe& r, const Rect& area) {
    return r.hasGradient ? Paint::Vertical(r.top, r.bottom, area.y, area.y + area.height) : Paint::Solid(r.fill);
}

Vector2 Centre(const Rect& a) { return {a.x + a.width * 0.5f, a.y + a.height * 0.5f}; }

// Radius 0 means the largest that fits: 20 in an area of 80 x 40.
float RadiusOf(const PictureRecipe& r, const Rect& a) {
    return r.radius > 0 ? r.radius : std::min(a.width, a.height) * 0.5f;
}

void RoundRectKind(const PictureRecipe& r, Image& image) {
    Rect a = Area(r, image);
    FillRoundRect(image, a, r.radius, FillOf(r, a));
    if (r.border > 0) StrokeRoundRect(image, a, r.radius, r.border, r.borderColor);
}

void CircleKind(const PictureRecipe& r, Image& image) {
    Rect a = Area(r, image);
    if (r.radius > 0) {
        Vector2 c = Centre(a);
        a = {c.x - r.radius, c.y - r.radius, 2 * r.radius, 2 * r.radius};
    }
    // The border is a full ellipse in the border colour, with a second one, smaller by `border` on
    // each side, painted over it. The fill must therefore come last, and its gradient spans only
    // the inner ellipse.
    if (r.border > 0) {
        FillEllipse(image, a, Paint::Solid(r.borderColor));
        a = {a.x + r.border, a.y + r.border, a.width - 2 * r.border, a.height - 2 * r.border};
    }
    FillEllipse(image, a, FillOf(r, a));
}

void RingKind(const PictureRecipe& r, Image& image) {
    Rect a = Area(r, image);
    FillRing(image, Centre(a), RadiusOf(r, a), r.width, r.fill);
}

void ArcKind(const PictureRecipe& r, Image& image) {
    Rect a = Area(r, image);
    FillArc(image, Centre(a), RadiusOf(r, a), r.width, r.from, r.to, r.fill);
}

void StarKind(const PictureRecipe& r, Image& image) {
    Rect a = Area(r, image);
    // Half the border is given up to leave room for the stroke along the star's edge: radius 40
    // with border 6 makes a star of 37.
    float radius = RadiusOf(r, a) - r.border * 0.5f;
    std::vector<Vector2> star = StarPolygon(Centre(a), radius, r.inner, r.points, r.rotation);
    FillPolygon(image, star, FillOf(r, a));
    if (r.border > 0) StrokePolyline(image, star, r.border, r.borderColor, true);
}

void PolygonKind(const PictureRecipe& r, Image& image) {
    // The path is used in image coordinates as it stands. The margin only affects where a gradient
    // starts and ends.
    FillPolygon(image, r.path, FillOf(r, Area(r, image)));
    if (r.border > 0) StrokePolyline(image, r.path, r.border, r.borderColor, true);
}

void StrokeKind(const PictureRecipe& r, Image& image) { StrokePolyline(image, r.path, r.width, r.fill, r.closed); }

void GradientKind(const PictureRecipe& r, Image& image) {
    Rect all{0, 0, static_cast<float>(image.width), static_cast<float>(image.height)};
    FillRoundRect(image, all, 0, r.hasGradient ? Paint::Vertical(r.top, r.bottom, 0, all.height) : Paint::Solid(r.fill));
    if (!r.pattern.empty()) PicturePatterns::Draw(image, r.pattern, r.patternColor, r.spacing * all.width / kDesignWidth);
}

// Wedges from the centre that fade towards the edge, so a slow turn reads as light, not as a wheel.
void RaysKind(const PictureRecipe& r, Image& image) {
    Vector2 c{image.width * 0.5f, image.height * 0.5f};
    // Half the diagonal plus a little, so the wedge tips lie beyond the corners of the image.
    float reach = std::hypot(c.x, c.y) + 2.0f;
    float step = 360.0f / static_cast<float>(r.count);
    for (int k = 0; k < r.count; ++k) {
        float mid = (r.rotation + step * static_cast<float>(k)) * 3.14159265f / 180.0f;
        // A quarter step to each side of the middle lights half of the circle: 8 rays are 45
        // degrees apart, each 22.5 wide with a gap of 22.5. Angle 0 points up and angles grow
        // clockwise.
        float half = step * 0.25f * 3.14159265f / 180.0f;
        FillPolygon(image,
                    {c,
                     {c.x + reach * std::sin(mid - half), c.y - reach * std::cos(mid - half)},
                     {c.x + reach * std::sin(mid + half), c.y - reach * std::cos(mid + half)}},
                    Paint::Solid(r.fill));
    }
    // The fade reaches zero at the nearer pair of sides. In a 100 x 60 image `edge` is 30, so a
    // pixel 15 from the centre keeps half its alpha and those 30 or more away become clear. Only
    // alpha is changed, measured at pixel centres.
    float edge = std::min(c.x, c.y);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            float fade = std::clamp(1.0f - std::hypot(x + 0.5f - c.x, y + 0.5f - c.y) / edge, 0.0f, 1.0f);
            uint8_t* p = image.At(x, y);
            p[3] = static_cast<uint8_t>(std::lround(p[3] * fade));
        }
}

struct Kind {
    std::string_view name;
    void (*paint)(const PictureRecipe&, Image&);
};

// A new shape needs a paint function and a row here. These functions return nothing, so a shape
// cannot report a failure.
constexpr Kind kShapeKinds[] = {{"roundrect", RoundRectKind}, {"circle", CircleKind},   {"ring", RingKind},
                                {"arc", ArcKind},             {"star", StarKind},       {"polygon", PolygonKind},
                                {"stroke", StrokeKind},       {"gradient", GradientKind}, {"rays", RaysKind}};

}  // namespace

// The renderer is kept by reference and must outlive the painter. A scale of zero or less is taken
// as 1.
PicturePainter::PicturePainter(const EmojiRenderer& emoji, RecipeLookup lookup, float scale)
    : emoji_(emoji), lookup_(std::move(lookup)), scale_(scale > 0 ? scale : 1) {}

// Makes the same choices as PaintScaled, and the two must stay in step: the written size first,
// then size plus padding on both sides for an emoji (64 and 4 give 72), then the written size of
// the recipe referred to.
Vector2Int PicturePainter::OwnSize(const PictureRecipe& recipe, const RecipeLookup& lookup) {
    int w = recipe.w, h = recipe.h;
    if (w <= 0 && recipe.kind == "emoji") w = h = recipe.size + 2 * recipe.padding;
    if (w <= 0 && recipe.kind == "picture" && lookup) {
        if (const PictureRecipe* target = lookup(recipe.ref)) w = target->w, h = target->h;
    }
    return {w, h};
}

PictureRecipe PicturePainter::Scaled(const PictureRecipe& recipe, float scale) {
    if (scale == 1) return recipe;
    // A positive length never rounds down to nothing: 1 at scale 0.25 stays 1. Zero is kept
    // because it stands for a size left out. Offsets use `at` instead, as they may be negative or
    // round to 0.
    auto px = [scale](int v) { return v > 0 ? std::max(1, static_cast<int>(std::lround(v * scale))) : v; };
    auto at = [scale](int v) { return static_cast<int>(std::lround(v * scale)); };
    PictureRecipe r = recipe;
    r.w = px(r.w);
    r.h = px(r.h);
    r.x = at(r.x);
    r.y = at(r.y);
    r.size = px(r.size);
    r.padding = at(r.padding);
    for (float* length : {&r.margin, &r.radius, &r.border, &r.width, &r.cornerRadius, &r.shadow.dx, &r.shadow.dy,
                          &r.shadow.blur})
        *length *= scale;
    for (Vector2& point : r.path) point = {point.x * scale, point.y * scale};
    // A pattern's period already follows the picture's width.
    for (PictureRecipe& part : r.layers) part = Scaled(part, scale);
    return r;
}

std::optional<Image> PicturePainter::Paint(const PictureRecipe& recipe, int width, int height, std::string* error) const {
    if (scale_ == 1) return PaintScaled(recipe, width, height, error);
    // The size is worked out in recipe pixels and rounded once. An emoji of size 15 and padding 1
    // at scale 1.5 is 17 * 1.5, so 26 pixels; adding up the rounded lengths would give 23 + 2 * 2
    // = 27.
    const Vector2Int own = OwnSize(recipe, lookup_);
    const int w = width > 0 ? width : own.x;
    const int h = height > 0 ? height : own.y;
    auto px = [this](int v) { return v > 0 ? std::max(1, static_cast<int>(std::lround(v * scale_))) : 0; };
    return PaintScaled(Scaled(recipe, scale_), px(w), px(h), error);
}

// Paints a recipe whose lengths are already in image pixels.
std::optional<Image> PicturePainter::PaintScaled(const PictureRecipe& recipe, int width, int height,
                                                 std::string* error) const {
    int w = width > 0 ? width : recipe.w;
    int h = height > 0 ? height : recipe.h;
    if (w <= 0 && recipe.kind == "emoji") w = h = recipe.size + 2 * recipe.padding;
    if (w <= 0 && recipe.kind == "picture" && lookup_) {
        // The other recipe's own size is in recipe pixels.
        if (const PictureRecipe* target = lookup_(recipe.ref)) {
            // Rounded as Scaled rounds the target's size, so a reference without a size of its own
            // is normally not resampled in PaintReference.
            w = static_cast<int>(std::lround(target->w * scale_));
            h = static_cast<int>(std::lround(target->h * scale_));
        }
    }
    if (w <= 0 || h <= 0) {
        Fail(recipe, recipe.w <= 0 ? "field 'w': missing size" : "field 'h': missing size", error);
        return std::nullopt;
    }
    if (depth_ >= kMaxDepth) {
        Fail(recipe, "field 'ref': pictures refer to each other in a circle", error);
        return std::nullopt;
    }
    // Lowered again before the result is looked at, so a failed part does not leave the count
    // raised for the next picture.
    ++depth_;
    Image image(w, h);
    bool ok = PaintKind(recipe, image, error);
    --depth_;
    if (!ok) return std::nullopt;
    if (recipe.hasShadow) {
        // The shadow goes under the picture in a fresh image of the same size. The picture does
        // not grow, so its margin has to leave room for the blur and offset.
        Image shadowed(w, h);
        CompositeOver(shadowed, SoftShadow(image, static_cast<int>(recipe.shadow.blur), recipe.shadow.color),
                      static_cast<int>(std::lround(recipe.shadow.dx)), static_cast<int>(std::lround(recipe.shadow.dy)));
        CompositeOver(shadowed, image, 0, 0);
        image = std::move(shadowed);
    }
    // Coming after the shadow, the corners and the opacity act on picture and shadow together.
    if (recipe.cornerRadius > 0) ApplyRoundedCorners(image, recipe.cornerRadius);
    if (recipe.opacity < 1) MultiplyAlpha(image, recipe.opacity);
    return image;
}

bool PicturePainter::PaintKind(const PictureRecipe& r, Image& image, std::string* error) const {
    if (r.kind == "emoji") return PaintEmoji(r, image, error);
    if (r.kind == "layers") return PaintLayers(r, image, error);
    if (r.kind == "picture") return PaintReference(r, image, error);
    for (const Kind& kind : kShapeKinds) {
        if (kind.name == r.kind) {
            kind.paint(r, image);
            return true;
        }
    }
    return Fail(r, "field 'kind': unknown kind \"" + r.kind + "\"", error);
}

bool PicturePainter::PaintEmoji(const PictureRecipe& r, Image& image, std::string* error) const {
    if (!emoji_) return Fail(r, "field 'text': no emoji renderer is available", error);
    std::optional<Image> glyph = emoji_(r.text, r.size);
    if (!glyph || glyph->Empty()) return Fail(r, "field 'text': the emoji renderer drew nothing for \"" + r.text + "\"", error);
    // Fit the glyph into size x size keeping its proportions; fonts draw emoji at fixed strikes.
    float fit = static_cast<float>(r.size) / static_cast<float>(std::max(glyph->width, glyph->height));
    // A 136 x 128 glyph at size 64 becomes 64 x 60 and, in a 72 x 72 image, lands at (4, 6). The
    // lower bound keeps a very thin glyph at least one pixel across.
    int gw = std::max(1, static_cast<int>(std::lround(glyph->width * fit)));
    int gh = std::max(1, static_cast<int>(std::lround(glyph->height * fit)));
    Image scaled = (gw == glyph->width && gh == glyph->height) ? *glyph : ScaleImage(*glyph, gw, gh);
    CompositeOver(image, scaled, (image.width - gw) / 2, (image.height - gh) / 2);
    return true;
}

bool PicturePainter::PaintLayers(const PictureRecipe& r, Image& image, std::string* error) const {
    for (const PictureRecipe& part : r.layers) {
        // Emoji and picture parts without a size pass 0, so that PaintScaled finds their own;
        // other kinds fill the whole layered picture. PaintScaled is called directly because
        // Scaled has already converted the parts.
        int pw = part.w > 0 ? part.w : (part.kind == "emoji" || part.kind == "picture" ? 0 : image.width);
        int ph = part.h > 0 ? part.h : (part.kind == "emoji" || part.kind == "picture" ? 0 : image.height);
        std::optional<Image> drawn = PaintScaled(part, pw, ph, error);
        if (!drawn) return false;
        CompositeOver(image, *drawn, part.x, part.y);
    }
    return true;
}

bool PicturePainter::PaintReference(const PictureRecipe& r, Image& image, std::string* error) const {
    const PictureRecipe* target = lookup_ ? lookup_(r.ref) : nullptr;
    if (target == nullptr) return Fail(r, "field 'ref': no picture named \"" + r.ref + "\"", error);
    // The other recipe is in recipe pixels: it gets this painter's scale like the rest.
    std::optional<Image> drawn = PaintScaled(Scaled(*target, scale_), 0, 0, error);
    if (!drawn) return false;
    // A reference with its own size stretches the finished picture to it, without keeping the
    // proportions.
    if (drawn->width != image.width || drawn->height != image.height) drawn = ScaleImage(*drawn, image.width, image.height);
    CompositeOver(image, *drawn, 0, 0);
    return true;
}

}  // namespace platform
