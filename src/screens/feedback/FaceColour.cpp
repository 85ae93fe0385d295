/*
 * Sorts the sampled pixels into twelve hue buckets, each weighted by saturation, and returns the
 * plain RGB mean of the heaviest one. Transparent, dark and greyish pixels are dropped before
 * their hue is taken. The fallback colour comes back when none remain or the pixel buffer is too
 * short for the stated size.
 */
#include "screens/feedback/FaceColour.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace FaceColour {
namespace {
constexpr int kHueBuckets = 12;
constexpr float kMinSaturation = 0.25f;
constexpr float kMinValue = 0.2f;
constexpr int kMinAlpha = 128;

struct Bucket {
    double weight = 0;
    double r = 0, g = 0, b = 0;
    double n = 0;
};

// Hue in [0, 6) from the usual hexcone, with the channel extremes already known.
float Hue(float r, float g, float b, float max, float chroma) {
    float h;
    // Adding 6 keeps a red that leans to blue in range: (g - b) / chroma of -0.5 becomes 5.5.
    if (max == r) h = std::fmod((g - b) / chroma + 6.0f, 6.0f);
    else if (max == g) h = (b - r) / chroma + 2.0f;
    else h = (r - g) / chroma + 4.0f;
    return h;
}
}  // namespace

platform::Color MainColour(const platform::Image& image) {
    std::array<Bucket, kHueBuckets> buckets{};
    if (image.Empty() || image.pixels.size() < static_cast<size_t>(image.width) * image.height * 4) return kFallback;
    // Every second pixel each way: a 64-pixel face has plenty, and a big one costs a quarter.
    for (int y = 0; y < image.height; y += 2) {
        for (int x = 0; x < image.width; x += 2) {
            const uint8_t* p = image.At(x, y);
            if (p[3] < kMinAlpha) continue;
            const float r = p[0] / 255.0f, g = p[1] / 255.0f, b = p[2] / 255.0f;
            const float max = std::max({r, g, b});
            const float chroma = max - std::min({r, g, b});
            // Also guards the divisions: max is at least 0.2 when chroma is divided by it, and
            // chroma is above zero by the time Hue divides by it.
            if (max < kMinValue || chroma / max < kMinSaturation) continue;
            const float hue = Hue(r, g, b, max, chroma);
            // A bucket spans half a hue unit, so hue 5.5 lands in 11, the last.
            Bucket& bucket = buckets[static_cast<size_t>(std::clamp(static_cast<int>(hue * kHueBuckets / 6.0f), 0, kHueBuckets - 1))];
            bucket.weight += chroma / max;
            bucket.r += r;
            bucket.g += g;
            bucket.b += b;
            bucket.n += 1;
        }
    }
    const Bucket& best = *std::max_element(buckets.begin(), buckets.end(),
                                           [](const Bucket& a, const Bucket& b) { return a.weight < b.weight; });
    if (best.n == 0) return kFallback;
    return {static_cast<float>(best.r / best.n), static_cast<float>(best.g / best.n), static_cast<float>(best.b / best.n), 1.0f};
}

}  // namespace FaceColour
