/*
 * Finds, copies and shrinks rectangles of RGBA pixels. Scaling is separable: CoverageSpans works
 * out the source pixels and weights for columns and rows once, and ScaleArea multiplies the two
 * for each target pixel. FitIntoSquare picks a size that keeps the shape, has ScaleArea resize to
 * it and copies the rows into the middle of a square. Nothing is kept between calls.
 */
#include "platform/pictures/ImageOps.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {
namespace {

// One source span covered by a target pixel along one axis: which source pixels and how
// much of each (the first and last are partial when the scale is not a whole number).
struct Span {
    int first = 0;
    std::vector<float> weights;
};

// The weights of one span add up to about 1. With 5 source and 2 target pixels, step is 2.5: the
// first span starts at 0 with weights 0.4, 0.4, 0.2, the second at 2 with 0.2, 0.4, 0.4, so both
// share pixel 2.
std::vector<Span> CoverageSpans(int sourceSize, int targetSize) {
    std::vector<Span> spans(static_cast<size_t>(targetSize));
    const double step = static_cast<double>(sourceSize) / targetSize;
    for (int t = 0; t < targetSize; ++t) {
        const double begin = t * step;
        const double end = std::min<double>(sourceSize, (t + 1) * step);
        Span& span = spans[static_cast<size_t>(t)];
        span.first = static_cast<int>(std::floor(begin));
        for (int s = span.first; s < end && s < sourceSize; ++s) {
            const double covered = std::min<double>(end, s + 1) - std::max<double>(begin, s);
            span.weights.push_back(static_cast<float>(covered / step));
        }
    }
    return spans;
}

// Clamps before narrowing, as a sum of float weights can land slightly above 255 and would wrap
// round to a dark value.
uint8_t ToByte(float value) {
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

}  // namespace

PixelBox ImageOps::OpaqueBounds(const Image& image) {
    int minX = image.width, minY = image.height, maxX = -1, maxY = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.At(x, y)[3] == 0) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    // maxX is still -1 when no pixel passed the alpha test.
    if (maxX < 0) return {};
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

Image ImageOps::Crop(const Image& image, PixelBox box) {
    Image out(box.width, box.height);
    for (int y = 0; y < box.height; ++y) {
        std::copy_n(image.At(box.x, box.y + y), static_cast<size_t>(box.width) * 4, out.At(0, y));
    }
    return out;
}

Image ImageOps::ScaleArea(const Image& image, int width, int height) {
    if (image.Empty() || width <= 0 || height <= 0) return {};
    const std::vector<Span> columns = CoverageSpans(image.width, width);
    const std::vector<Span> rows = CoverageSpans(image.height, height);
    Image out(width, height);
    for (int ty = 0; ty < height; ++ty) {
        const Span& row = rows[static_cast<size_t>(ty)];
        for (int tx = 0; tx < width; ++tx) {
            const Span& column = columns[static_cast<size_t>(tx)];
            float sum[4] = {0, 0, 0, 0};
            for (size_t j = 0; j < row.weights.size(); ++j) {
                for (size_t i = 0; i < column.weights.size(); ++i) {
                    const uint8_t* p = image.At(column.first + static_cast<int>(i), row.first + static_cast<int>(j));
                    const float w = row.weights[j] * column.weights[i];
                    // Colour is weighted by alpha as well as coverage and divided by the summed
                    // alpha below. Half opaque 255 and half transparent 0 gives 127.5 * 255 /
                    // 127.5 = 255, with alpha 128.
                    const float alpha = p[3] * w;
                    sum[0] += p[0] * alpha;
                    sum[1] += p[1] * alpha;
                    sum[2] += p[2] * alpha;
                    sum[3] += alpha;
                }
            }
            uint8_t* q = out.At(tx, ty);
            // With no alpha under the pixel there is no colour to average, and the division would
            // be by zero.
            if (sum[3] > 0) {
                q[0] = ToByte(sum[0] / sum[3]);
                q[1] = ToByte(sum[1] / sum[3]);
                q[2] = ToByte(sum[2] / sum[3]);
            }
            q[3] = ToByte(sum[3]);
        }
    }
    return out;
}

Image ImageOps::FitIntoSquare(const Image& image, int size) {
    if (image.Empty() || size <= 0) return {};
    const double scale = std::min(static_cast<double>(size) / image.width, static_cast<double>(size) / image.height);
    // A very thin picture keeps at least one pixel: 100 x 1 into 20 has scale 0.2, and its height
    // rounds to 0 and is raised to 1.
    const int width = std::clamp(static_cast<int>(std::lround(image.width * scale)), 1, size);
    const int height = std::clamp(static_cast<int>(std::lround(image.height * scale)), 1, size);
    const Image scaled = ScaleArea(image, width, height);
    Image out(size, size);
    // An odd remainder puts the extra transparent column on the right and the extra row at the
    // bottom.
    const int left = (size - width) / 2;
    const int top = (size - height) / 2;
    for (int y = 0; y < height; ++y) {
        std::copy_n(scaled.At(0, y), static_cast<size_t>(width) * 4, out.At(left, top + y));
    }
    return out;
}

}  // namespace platform
