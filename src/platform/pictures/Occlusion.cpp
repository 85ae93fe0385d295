/*
 * Works out which parts of a list of pictures need drawing when later items cover earlier ones.
 * OpaqueRuns reduces a picture to its fully opaque runs and rectangles; OcclusionCuller::Plan then
 * walks the items from last to first over a bitmap with one bit per target pixel. Each item is
 * first tested against the marks left by the items after it, then adds its own. Plans refer to
 * rectangles in the shared parts_ list by first index and count, and the next Plan call starts
 * that list anew.
 */
#include "platform/pictures/Occlusion.h"

#include <algorithm>
#include <bit>

namespace platform {
namespace {

// Hidden pixels between two shown ones closer than this are drawn with them: one copy
// more costs about what blending this many pixels costs.
constexpr int kJoin = 16;
// A band of rows grows into the next row while it takes in at most this many hidden pixels
// more, and holds at most this many rectangles side by side.
constexpr long kWaste = 384;
// Span lists hold two ints for each span, so sizes are compared with twice this number.
constexpr size_t kSpansPerBand = 3;
// More rectangles than this for one picture, and it is drawn in the box round them.
constexpr int kMostParts = 12;

// Merges two sorted lists of [x0, x1) pairs by left edge, closing small holes. {0, 10} and {20,
// 30} become {0, 30}, as the hole of 10 is under kJoin; with {26, 30} the hole is 16 and both
// spans stay. `out` must be neither input, since it is cleared first.
void Join(const std::vector<int>& a, const std::vector<int>& b, std::vector<int>& out) {
    out.clear();
    size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        int x0, x1;
        if (j >= b.size() || (i < a.size() && a[i] <= b[j])) x0 = a[i], x1 = a[i + 1], i += 2;
        else x0 = b[j], x1 = b[j + 1], j += 2;
        if (!out.empty() && x0 - out.back() < kJoin) out.back() = std::max(out.back(), x1);
        else out.push_back(x0), out.push_back(x1);
    }
}

// Words w0..w1 of a row and the bits of [x0, x1) in its first and last word.
struct Words {
    // w1 is inclusive, unlike the pixel end x1.
    int w0, w1;
    uint64_t first, last;
};
// Needs x0 < x1. For [60, 70), w0 is 0 with bits 60 to 63 set in `first`, and w1 is 1 with the low
// 6 bits set in `last`. An x1 on a word boundary takes the full mask, because shifting by 64 is
// undefined.
Words WordsOf(int x0, int x1) {
    Words w{x0 >> 6, (x1 - 1) >> 6, ~uint64_t{0} << (x0 & 63),
            (x1 & 63) != 0 ? ~uint64_t{0} >> (64 - (x1 & 63)) : ~uint64_t{0}};
    // Within a single word both masks become the overlap, so Look and Set can use `first` alone
    // and skip the last word.
    if (w.w0 == w.w1) w.first = w.last = w.first & w.last;
    return w;
}
// Whether any and whether all bits of `w` are set in `row`.
inline void Look(const uint64_t* row, const Words& w, bool& any, bool& all) {
    uint64_t bits = row[w.w0] & w.first;
    any = bits != 0;
    all = bits == w.first;
    for (int k = w.w0 + 1; k < w.w1; ++k) {
        any = any || row[k] != 0;
        all = all && row[k] == ~uint64_t{0};
    }
    if (w.w1 != w.w0) {
        bits = row[w.w1] & w.last;
        any = any || bits != 0;
        all = all && bits == w.last;
    }
}
inline void Set(uint64_t* row, const Words& w) {
    row[w.w0] |= w.first;
    for (int k = w.w0 + 1; k < w.w1; ++k) row[k] = ~uint64_t{0};
    if (w.w1 != w.w0) row[w.w1] |= w.last;
}

long Columns(const std::vector<int>& spans) {
    long n = 0;
    for (size_t k = 0; k < spans.size(); k += 2) n += spans[k + 1] - spans[k];
    return n;
}

}  // namespace

OpaqueRuns::OpaqueRuns(const Image& image) {
    // A pixel buffer that does not match the stated size leaves the object as empty as a missing
    // picture.
    if (image.Empty() || image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4) return;
    height_ = image.height;
    rowStart_.reserve(static_cast<size_t>(height_) + 1);
    for (int y = 0; y < height_; ++y) {
        rowStart_.push_back(static_cast<uint32_t>(runs_.size()));
        const uint8_t* row = image.At(0, y);
        for (int x = 0; x < image.width;) {
            if (row[x * 4 + 3] != 255) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < image.width && row[x * 4 + 3] == 255) ++x;
            runs_.push_back(start);
            runs_.push_back(x);
        }
    }
    // One closing entry beyond the last row, so that a row's runs end where the next entry points,
    // for the last row too.
    rowStart_.push_back(static_cast<uint32_t>(runs_.size()));
    // Without any opaque pixel the object goes back to its default state, dropping the height and
    // row table.
    if (runs_.empty()) {
        *this = OpaqueRuns();
        return;
    }
    // The largest rectangle: for each row, the columns' heights of alpha 255 ending there
    // make a histogram whose largest rectangle is found with a stack.
    std::vector<int> heights(static_cast<size_t>(image.width) + 1, 0), stack;
    // Heights 2, 3, 3 and the closing 0: column 1 is popped by its equal neighbour with area 3,
    // then column 2 reaches back to column 1 and yields 3 x 2 = 6. Popping equal heights loses
    // nothing, because the last of them spans the full width.
    for (int y = 0; y < height_; ++y) {
        const uint8_t* row = image.At(0, y);
        for (int x = 0; x < image.width; ++x) {
            int& h = heights[static_cast<size_t>(x)];
            h = row[x * 4 + 3] == 255 ? h + 1 : 0;
        }
        stack.clear();
        for (int x = 0; x <= image.width; ++x) {
            const int h = heights[static_cast<size_t>(x)];  // the extra column is 0: it empties the stack
            while (!stack.empty() && heights[static_cast<size_t>(stack.back())] >= h) {
                const int top = heights[static_cast<size_t>(stack.back())];
                stack.pop_back();
                const int left = stack.empty() ? 0 : stack.back() + 1;
                const PixelBox box{left, y + 1 - top, x, y + 1};
                if (box.Area() > largest_.Area()) largest_ = box;
            }
            stack.push_back(x);
        }
    }
    // Runs the same as the row above's grow that row's rectangle.
    std::vector<size_t> open, next;
    // `open` holds the rectangles that reach the row above, as indices because rects_ may
    // reallocate while growing. Both it and the runs go from left to right, so one forward pass
    // pairs them. A run must match at both ends; otherwise it starts a new rectangle, and the
    // rectangles never overlap.
    for (int y = 0; y < height_; ++y) {
        next.clear();
        size_t o = 0;
        for (const int32_t* r = RowBegin(y); r != RowEnd(y); r += 2) {
            while (o < open.size() && rects_[open[o]].x0 < r[0]) ++o;
            if (o < open.size() && rects_[open[o]].x0 == r[0] && rects_[open[o]].x1 == r[1]) {
                rects_[open[o]].y1 = y + 1;
                next.push_back(open[o]);
            } else {
                next.push_back(rects_.size());
                rects_.push_back({r[0], y, r[1], y + 1});
            }
        }
        open.swap(next);
    }
}

void OcclusionCuller::Plan(const std::vector<CullItem>& items, int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // Rounds up, so a width of 65 takes two words per row.
    words_ = (width_ + 63) / 64;
    marks_.assign(static_cast<size_t>(words_) * height_, 0);
    plans_.assign(items.size(), CullPlan{});
    parts_.clear();
    const PixelBox target{0, 0, width_, height_};
    // From the last item to the first: at each step the marks hold just what later items hide.
    for (size_t i = items.size(); i-- > 0;) {
        const CullItem& item = items[i];
        const PixelBox box = item.footprint.Cut(target);
        CullPlan& plan = plans_[i];
        // An item wholly outside the target counts as hidden. The test also keeps empty boxes from
        // MarkedIn, whose masks need at least one column.
        const Marked marked = box.Empty() ? Marked::All : MarkedIn(box);
        if (marked == Marked::All) {
            plan.way = CullPlan::Way::Skip;
            continue;
        }
        if (item.trimmable && marked == Marked::Some) {
            const int first = static_cast<int>(parts_.size());
            const int count = UnmarkedParts(box);
            // Joining over small hidden holes can give back the whole box. The part is then
            // dropped and the plan keeps its default.
            if (count == 1 && parts_.back() == box) {
                parts_.pop_back();
            } else {
                plan = {CullPlan::Way::Parts, first, count};
            }
        }
        // Must come after the item's own test, or it would hide itself. Skipped items need no
        // marking, as their box is already fully marked.
        MarkHidden(item);
    }
}

// Lists the unmarked spans of [x0, x1) in row y, running together those with fewer than kJoin
// marked pixels between them.
void OcclusionCuller::RowGaps(int y, int x0, int x1, std::vector<int>& out) const {
    out.clear();
    const uint64_t* row = marks_.data() + static_cast<size_t>(y) * words_;
    {
        // Most rows are all marked or none.
        bool any, all;
        Look(row, WordsOf(x0, x1), any, all);
        if (all) return;
        if (!any) {
            out.push_back(x0), out.push_back(x1);
            return;
        }
    }
    // The first x >= from in [from, x1) whose mark is `marked`, or x1.
    const auto next = [&](int from, bool marked) {
        // Inverting the word turns a search for an unmarked pixel into one for a set bit. Bits
        // before `from` are masked off, and a hit beyond x1 is cut back to x1.
        int w = from >> 6;
        uint64_t bits = (marked ? row[w] : ~row[w]) & (~uint64_t{0} << (from & 63));
        while (bits == 0) {
            if (++w * 64 >= x1) return x1;
            bits = marked ? row[w] : ~row[w];
        }
        return std::min(w * 64 + std::countr_zero(bits), x1);
    };
    for (int x = next(x0, false); x < x1;) {
        const int end = next(x, true);
        if (!out.empty() && x - out.back() < kJoin) out.back() = end;
        else out.push_back(x), out.push_back(end);
        // Stops before next(x1, false), which could read a word past the row when x1 is a multiple
        // of 64.
        if (end >= x1) break;
        x = next(end, false);
    }
}

OcclusionCuller::Marked OcclusionCuller::MarkedIn(const PixelBox& box) const {
    const Words w = WordsOf(box.x0, box.x1);
    bool any = false, all = true;
    for (int y = box.y0; y < box.y1; ++y) {
        bool rowAny, rowAll;
        Look(marks_.data() + static_cast<size_t>(y) * words_, w, rowAny, rowAll);
        any = any || rowAny;
        all = all && rowAll;
        // One marked and one unmarked pixel settle the answer, so the remaining rows are not read.
        if (any && !all) return Marked::Some;
    }
    return all ? Marked::All : any ? Marked::Some : Marked::None;
}

void OcclusionCuller::Mark(const PixelBox& box) {
    if (box.Empty()) return;
    const Words w = WordsOf(box.x0, box.x1);
    for (int y = box.y0; y < box.y1; ++y) Set(marks_.data() + static_cast<size_t>(y) * words_, w);
}

void OcclusionCuller::MarkHidden(const CullItem& item) {
    const PixelBox box = item.footprint.Cut({0, 0, width_, height_});
    if (item.hides == CullItem::Hides::Footprint) {
        Mark(box);
        return;
    }
    if (item.hides != CullItem::Hides::Runs || item.runs == nullptr) return;
    // Shift from picture to target pixels: with source.x0 at 10 and atX at 100, picture column 12
    // marks target column 102.
    const int dx = item.atX - item.source.x0, dy = item.atY - item.source.y0;
    for (const PixelBox& r : item.runs->Rects()) {
        const PixelBox part = r.Cut(item.source);
        Mark(PixelBox{part.x0 + dx, part.y0 + dy, part.x1 + dx, part.y1 + dy}.Cut(box));
    }
}

// Appends rectangles covering the unmarked pixels of `box` to parts_ and returns how many. Rows
// are gathered into a band: the spans in band_ hold from bandTop down to the current row, and
// close turns each into one rectangle. Rectangles may take in hidden pixels but never leave out an
// unmarked one.
int OcclusionCuller::UnmarkedParts(const PixelBox& box) {
    const size_t first = parts_.size();
    band_.clear();
    int bandTop = box.y0;
    const auto close = [&](int bottom) {
        for (size_t k = 0; k < band_.size(); k += 2) parts_.push_back({band_[k], bandTop, band_[k + 1], bottom});
        band_.clear();
    };
    const Words w = WordsOf(box.x0, box.x1);
    const uint64_t* above = nullptr;
    for (int y = box.y0; y < box.y1; ++y) {
        const uint64_t* row = marks_.data() + static_cast<size_t>(y) * words_;
        // A row marked as the one above goes where that one went: into the band.
        if (above != nullptr) {
            // Compared under the masks, since marks outside the box may differ without mattering
            // here. An equal row needs no new spans: the band already covers the gaps of the row
            // above.
            bool same = ((row[w.w0] ^ above[w.w0]) & w.first) == 0;
            for (int k = w.w0 + 1; k < w.w1 && same; ++k) same = row[k] == above[k];
            if (same && w.w1 != w.w0) same = ((row[w.w1] ^ above[w.w1]) & w.last) == 0;
            if (same) {
                above = row;
                continue;
            }
        }
        above = row;
        bool any, all;
        Look(row, w, any, all);
        // A fully hidden row ends the band, and the next row with a gap opens a new one.
        if (all) {
            close(y);
            above = nullptr;
            continue;
        }
        if (any) {
            RowGaps(y, box.x0, box.x1, gaps_);
        } else {
            gaps_.assign({box.x0, box.x1});
        }
        if (band_ == gaps_) continue;
        if (!band_.empty()) {
            Join(band_, gaps_, joined_);
            // Widening costs the added columns over all rows so far, plus the hidden pixels taken
            // in on this row. A band {0, 100} meeting a row {0, 120} wastes 20 * 10 = 200 after 10
            // rows and is widened; after 20 rows it would waste 400, so it is closed instead.
            const long wider = Columns(joined_) - Columns(band_);
            const long waste = wider * (y - bandTop) + Columns(joined_) - Columns(gaps_);
            if (joined_.size() <= 2 * kSpansPerBand && waste <= kWaste) {
                band_.swap(joined_);
                continue;
            }
            close(y);
        }
        band_ = gaps_;
        bandTop = y;
    }
    close(box.y1);
    if (parts_.size() - first > static_cast<size_t>(kMostParts)) {
        // Parts were added from top to bottom, so the first gives the top edge and the last the
        // bottom; only the sides need min and max.
        PixelBox round = parts_[first];
        for (size_t k = first + 1; k < parts_.size(); ++k)
            round = {std::min(round.x0, parts_[k].x0), round.y0, std::max(round.x1, parts_[k].x1), parts_[k].y1};
        parts_.resize(first);
        parts_.push_back(round);
    }
    return static_cast<int>(parts_.size() - first);
}

}  // namespace platform
