/*
 * Draws the named background patterns by placing shapes from ImageDraw at multiples of one
 * spacing. Draw finds the name in a table and calls its function with a spacing of at least 2.
 * Dots, stripes, waves and hills follow from arithmetic alone, while bubbles and stars each start
 * a new Scatter, so the same size and spacing give the same picture every time.
 */
#include "platform/pictures/PicturePatterns.h"

#include <cmath>
#include <cstdint>
#include <string_view>

#include "platform/pictures/ImageDraw.h"

namespace platform {
namespace {

constexpr float kTau = 6.2831853f;

// A tiny fixed generator: the pattern must not touch the game's shared random numbers.
class Scatter {
public:
    float Next() {
        // Unsigned overflow wraps, which the sequence relies on. The top 24 bits fit a float
        // exactly, so the result is at least 0 and always below 1.
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    }
private:
    uint32_t state_ = 12345u;
};

Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, c.a * a}; }

void Dots(Image& image, Color color, float spacing) {
    float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    int row = 0;
    // Rows 0.866 of a spacing apart, with odd rows shifted by half a spacing, put neighbouring
    // dots at the corners of equilateral triangles. At spacing 40 the rows are 34.64 apart.
    // Running past the edges lets cut-off dots show there.
    for (float y = spacing * 0.5f; y < h + spacing; y += spacing * 0.866f, ++row) {
        float shift = (row % 2) ? spacing * 0.5f : 0.0f;
        for (float x = shift; x < w + spacing; x += spacing) FillCircle(image, {x, y}, spacing * 0.13f, Paint::Solid(color));
    }
}

void Stripes(Image& image, Color color, float spacing) {
    float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    // Each stripe leans right by the image height, so starting at -h is what covers the top left
    // corner. At spacing 40 a stripe is 20 wide along x with a gap of 20.
    for (float x = -h; x < w + spacing; x += spacing) {
        float half = spacing * 0.25f;
        FillPolygon(image, {{x - half, h}, {x + half, h}, {x + h + half, 0}, {x + h - half, 0}}, Paint::Solid(color));
    }
}

// A band between two copies of a sine curve, `thickness` apart.
void WaveBand(Image& image, float baseY, float amplitude, float period, float phase, float thickness, Color color) {
    std::vector<Vector2> band;
    float w = static_cast<float>(image.width);
    float step = std::max(4.0f, w / 90.0f);
    // The upper edge is walked left to right and the lower one back, so the outline closes without
    // crossing itself. One step beyond each side keeps the band's ends out of view.
    for (float x = -step; x <= w + step; x += step) band.push_back({x, baseY + amplitude * std::sin(kTau * x / period + phase)});
    for (float x = w + step; x >= -step; x -= step)
        band.push_back({x, baseY + thickness + amplitude * std::sin(kTau * x / period + phase)});
    FillPolygon(image, band, Paint::Solid(color));
}

void Waves(Image& image, Color color, float spacing) {
    int k = 0;
    // The phase moves on by 1.3 radians a row, so crests do not line up. Spacing 50 gives a period
    // of 150, a height of 9 either way and a thickness of 11.
    for (float y = spacing * 0.5f; y < image.height + spacing; y += spacing, ++k)
        WaveBand(image, y, spacing * 0.18f, spacing * 3.0f, static_cast<float>(k) * 1.3f, spacing * 0.22f, color);
}

// Rolling hills on the lower part of the picture, the nearer ones more opaque.
void Hills(Image& image, Color color, float spacing) {
    float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    const float tops[3] = {0.58f, 0.70f, 0.82f};
    for (int layer = 0; layer < 3; ++layer) {
        std::vector<Vector2> hill;
        float base = h * tops[layer];
        float step = std::max(4.0f, w / 90.0f);
        for (float x = -step; x <= w + step; x += step) {
            float wave = std::sin(kTau * x / (spacing * (6.0f - layer)) + layer * 2.1f) +
                         0.5f * std::sin(kTau * x / (spacing * 2.7f) + layer);
            hill.push_back({x, base + wave * spacing * 0.45f});
        }
        // The outline is closed below the bottom edge, so no gap shows under the hill.
        hill.push_back({w + step, h + 1});
        hill.push_back({-step, h + 1});
        // The layers take 0.45, 0.72 and 0.99 of the colour's alpha, and later ones start lower
        // and are painted over earlier ones.
        FillPolygon(image, hill, Paint::Solid(WithAlpha(color, 0.45f + 0.27f * layer)));
    }
}

void Bubbles(Image& image, Color color, float spacing) {
    Scatter scatter;
    float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    // About one bubble for every two squares of the spacing: 720 x 1280 at 60 gives 129.
    int count = static_cast<int>(w * h / (spacing * spacing * 2.0f)) + 1;
    for (int k = 0; k < count; ++k) {
        // Braces evaluate left to right, so x takes the first number and y the second. Changing
        // the order or number of Next calls changes the whole pattern.
        Vector2 at{scatter.Next() * w, scatter.Next() * h};
        float r = spacing * (0.12f + 0.3f * scatter.Next());
        FillCircle(image, at, r, Paint::Solid(WithAlpha(color, 0.35f)));
        FillRing(image, at, r, std::max(1.0f, r * 0.14f), color);
        FillCircle(image, {at.x - r * 0.4f, at.y - r * 0.4f}, r * 0.18f, Paint::Solid(color));
    }
}

void Stars(Image& image, Color color, float spacing) {
    Scatter scatter;
    float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    int count = static_cast<int>(w * h / (spacing * spacing)) + 1;
    for (int k = 0; k < count; ++k) {
        Vector2 at{scatter.Next() * w, scatter.Next() * h};
        float r = spacing * (0.05f + 0.12f * scatter.Next());
        // Every third item is a four-pointed star. The others draw a fourth number for their
        // alpha, which shifts the sequence for all that follow.
        if (k % 3 == 0) {
            FillPolygon(image, StarPolygon(at, r * 1.6f, 0.35f, 4, 0), Paint::Solid(color));
        } else {
            FillCircle(image, at, r * 0.5f, Paint::Solid(WithAlpha(color, 0.5f + 0.5f * scatter.Next())));
        }
    }
}

struct Pattern {
    std::string_view name;
    void (*draw)(Image&, Color, float);
};

constexpr Pattern kPatterns[] = {{"dots", Dots},   {"stripes", Stripes}, {"waves", Waves},
                                 {"hills", Hills}, {"bubbles", Bubbles}, {"stars", Stars}};

}  // namespace

bool PicturePatterns::Draw(Image& image, const std::string& pattern, Color color, float spacing) {
    for (const Pattern& known : kPatterns) {
        if (known.name == pattern) {
            // The loops advance by the spacing and the counts divide by its square, so a spacing
            // of zero would never end or would divide by zero.
            known.draw(image, color, std::max(spacing, 2.0f));
            return true;
        }
    }
    return false;
}

}  // namespace platform
