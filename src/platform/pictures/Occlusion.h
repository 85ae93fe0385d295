#pragma once
// What of a list of pictures drawn in order still shows at the end. A picture copied at its
// own size leaves, wherever its alpha is 255, its own colour whatever lay there before: the
// pictures under it there cannot show. Walking the list from its last picture back, every
// pixel such a picture hides is marked; an earlier picture all of whose pixels are marked
// is not drawn at all, and one copied at its own size is drawn only in the few rectangles
// that hold its unmarked pixels (drawing a part of such a copy is the same pixels as
// drawing it whole there). The marks are exact pixels, one bit each, so the frame drawn
// this way is the frame drawn picture by picture.
#include <cstdint>
#include <vector>

#include "platform/pictures/Image.h"

namespace platform {

// Pixel bounds [x0, x1) x [y0, y1); empty when x1 <= x0 or y1 <= y0.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    PixelBox Cut(const PixelBox& b) const {
        return {x0 > b.x0 ? x0 : b.x0, y0 > b.y0 ? y0 : b.y0, x1 < b.x1 ? x1 : b.x1, y1 < b.y1 ? y1 : b.y1};
    }
    long Area() const { return Empty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
    bool operator==(const PixelBox&) const = default;
};

// The pixels of a picture whose alpha is 255, row by row as runs [x0, x1).
class OpaqueRuns {
public:
    OpaqueRuns() = default;
    explicit OpaqueRuns(const Image& image);
    bool Empty() const { return runs_.empty(); }
    int Height() const { return height_; }
    // The runs of row `y` (0 <= y < Height()): pairs of x0, x1 from `*begin` to `*end`.
    const int32_t* RowBegin(int y) const { return runs_.data() + rowStart_[static_cast<size_t>(y)]; }
    const int32_t* RowEnd(int y) const { return runs_.data() + rowStart_[static_cast<size_t>(y) + 1]; }
    // The same pixels as rectangles: runs alike in rows one under the other make one.
    const std::vector<PixelBox>& Rects() const { return rects_; }
    // The largest rectangle all of whose pixels have alpha 255.
    const PixelBox& Largest() const { return largest_; }

private:
    int height_ = 0;
    std::vector<uint32_t> rowStart_;  // Height() + 1 offsets into runs_
    std::vector<int32_t> runs_;
    std::vector<PixelBox> rects_;
    PixelBox largest_;
};

// One picture of the list as the planning sees it.
struct CullItem {
    // Every pixel drawing it may change, cut to its clip and the target (a turned or
    // scaled picture gives a box round all it may touch).
    PixelBox footprint;
    // Drawn under a clip, it gives inside the clip exactly the pixels it gives drawn whole.
    bool trimmable = false;
    enum class Hides { Nothing, Footprint, Runs };
    // What it leaves in its own colour whatever lay under it: nothing, its whole footprint
    // (a plain copy), or its opaque runs: `runs` row `source.y0 + k`, columns cut to
    // [source.x0, source.x1), land on row `at.y + k` shifted by `at.x - source.x0`.
    Hides hides = Hides::Nothing;
    const OpaqueRuns* runs = nullptr;
    PixelBox source;
    int atX = 0, atY = 0;
};

// How one item is drawn: not at all, whole, or in `count` parts from `first` in Parts().
struct CullPlan {
    enum class Way { Skip, Whole, Parts };
    Way way = Way::Whole;
    int first = 0, count = 0;
};

class OcclusionCuller {
public:
    // Plans `items`, drawn in that order on a target of `width` x `height` pixels.
    void Plan(const std::vector<CullItem>& items, int width, int height);
    const std::vector<CullPlan>& Plans() const { return plans_; }
    const std::vector<PixelBox>& Parts() const { return parts_; }

private:
    enum class Marked { None, Some, All };
    Marked MarkedIn(const PixelBox& box) const;
    void Mark(const PixelBox& box);
    void MarkHidden(const CullItem& item);
    // The unmarked pixels of `box` as a few disjoint rectangles (which may take in some
    // marked pixels too) appended to parts_; returns how many.
    int UnmarkedParts(const PixelBox& box);
    // The unmarked runs of row y within [x0, x1), runs closer than a few pixels joined.
    void RowGaps(int y, int x0, int x1, std::vector<int>& out) const;

    int width_ = 0, height_ = 0, words_ = 0;  // words_: 64-bit words a row
    std::vector<uint64_t> marks_;
    std::vector<CullPlan> plans_;
    std::vector<PixelBox> parts_;
    std::vector<int> gaps_, band_, joined_;
};

}  // namespace platform
