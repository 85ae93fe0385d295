// Planning a list of pictures around what later ones hide: every pixel that still shows
// is drawn exactly once, nothing outside a picture's own box is drawn, and a picture with
// nothing left to show is not drawn. Checked pixel by pixel against a plain count of what
// hides what, on many random piles of boxes, plain copies and pictures with holes.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/pictures/Occlusion.h"

namespace platform {
namespace {

constexpr int kWidth = 150, kHeight = 70;

// A picture with alpha 255 in a rounded blob and lower alpha round it, some holes inside.
Image Blob(std::mt19937& random, int w, int h) {
    Image image(w, h);
    std::uniform_int_distribution<int> hole(0, 9);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = (x + 0.5f) / w - 0.5f, dy = (y + 0.5f) / h - 0.5f;
            const bool inside = dx * dx + dy * dy < 0.2f && hole(random) != 0;
            image.At(x, y)[3] = inside ? 255 : static_cast<uint8_t>(hole(random) * 20);
        }
    return image;
}

// Whether item `j` leaves pixel (x, y) in its own colour.
bool Hides(const CullItem& item, const Image* picture, int x, int y) {
    const PixelBox& f = item.footprint;
    if (x < f.x0 || x >= f.x1 || y < f.y0 || y >= f.y1) return false;
    if (item.hides == CullItem::Hides::Footprint) return true;
    if (item.hides != CullItem::Hides::Runs) return false;
    const int sx = item.source.x0 + x - item.atX, sy = item.source.y0 + y - item.atY;
    if (sx < item.source.x0 || sx >= item.source.x1 || sy < item.source.y0 || sy >= item.source.y1) return false;
    return picture->At(sx, sy)[3] == 255;
}

TEST(Occlusion, EveryPixelThatShowsIsDrawnOnceAndNothingElseOutsideItsPicture) {
    std::mt19937 random(7);
    std::vector<Image> pictures;
    std::vector<OpaqueRuns> runs;
    for (int k = 0; k < 4; ++k) pictures.push_back(Blob(random, 20 + 9 * k, 18 + 7 * k));
    for (const Image& p : pictures) runs.emplace_back(p);
    OcclusionCuller culler;
    long skipped = 0, parted = 0;
    for (int pile = 0; pile < 300; ++pile) {
        std::vector<CullItem> items;
        std::vector<const Image*> of;
        const int count = 2 + static_cast<int>(random() % 40);
        for (int n = 0; n < count; ++n) {
            CullItem item;
            const int k = static_cast<int>(random() % pictures.size());
            const Image& p = pictures[static_cast<size_t>(k)];
            const int x = static_cast<int>(random() % (kWidth + 40)) - 30;
            const int y = static_cast<int>(random() % (kHeight + 40)) - 30;
            // A part of the picture (its source) at x, y, cut now and then by a clip.
            const int sx = static_cast<int>(random() % 4), sy = static_cast<int>(random() % 4);
            item.source = {sx, sy, p.width - static_cast<int>(random() % 4), p.height};
            item.atX = x, item.atY = y;
            item.footprint = {x, y, x + item.source.x1 - sx, y + item.source.y1 - sy};
            if (random() % 4 == 0) item.footprint = item.footprint.Cut({10, 5, 120, 60});
            switch (random() % 4) {
                case 0: item.hides = CullItem::Hides::Footprint; break;
                case 1: item.hides = CullItem::Hides::Nothing; break;
                default: item.hides = CullItem::Hides::Runs; item.runs = &runs[static_cast<size_t>(k)]; break;
            }
            item.trimmable = random() % 5 != 0;
            items.push_back(item);
            of.push_back(&p);
        }
        culler.Plan(items, kWidth, kHeight);
        for (size_t i = 0; i < items.size(); ++i) {
            const CullPlan& plan = culler.Plans()[i];
            const PixelBox f = items[i].footprint.Cut({0, 0, kWidth, kHeight});
            skipped += plan.way == CullPlan::Way::Skip;
            parted += plan.way == CullPlan::Way::Parts;
            ASSERT_TRUE(plan.way != CullPlan::Way::Parts || items[i].trimmable) << "an untrimmable picture was cut";
            for (int y = f.y0; y < f.y1; ++y)
                for (int x = f.x0; x < f.x1; ++x) {
                    bool hidden = false;
                    for (size_t j = i + 1; j < items.size() && !hidden; ++j) hidden = Hides(items[j], of[j], x, y);
                    int drawn = plan.way == CullPlan::Way::Whole ? 1 : 0;
                    for (int p = plan.first; plan.way == CullPlan::Way::Parts && p < plan.first + plan.count; ++p) {
                        const PixelBox& part = culler.Parts()[static_cast<size_t>(p)];
                        drawn += x >= part.x0 && x < part.x1 && y >= part.y0 && y < part.y1;
                    }
                    ASSERT_LE(drawn, 1) << "pile " << pile << ", picture " << i << ": (" << x << ", " << y << ") drawn twice";
                    if (!hidden) {
                        ASSERT_EQ(drawn, 1) << "pile " << pile << ", picture " << i << ": (" << x << ", " << y
                                            << ") shows but is not drawn";
                    }
                }
            for (int p = plan.first; plan.way == CullPlan::Way::Parts && p < plan.first + plan.count; ++p) {
                const PixelBox& part = culler.Parts()[static_cast<size_t>(p)];
                ASSERT_FALSE(part.Empty());
                ASSERT_EQ(part.Cut(f), part) << "a part reaches out of its picture";
            }
        }
    }
    EXPECT_GT(skipped, 300) << "hidden pictures are left out";
    EXPECT_GT(parted, 300) << "partly hidden pictures are drawn in parts";
}

TEST(Occlusion, OpaqueRunsAreThePixelsOfFullAlpha) {
    Image image(5, 3);
    const int alpha[3][5] = {{255, 255, 0, 255, 254}, {0, 0, 0, 0, 0}, {255, 255, 255, 255, 255}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) image.At(x, y)[3] = static_cast<uint8_t>(alpha[y][x]);
    const OpaqueRuns runs(image);
    ASSERT_EQ(runs.Height(), 3);
    EXPECT_EQ(std::vector<int32_t>(runs.RowBegin(0), runs.RowEnd(0)), (std::vector<int32_t>{0, 2, 3, 4}));
    EXPECT_EQ(runs.RowBegin(1), runs.RowEnd(1));
    EXPECT_EQ(std::vector<int32_t>(runs.RowBegin(2), runs.RowEnd(2)), (std::vector<int32_t>{0, 5}));
    EXPECT_TRUE(OpaqueRuns(Image(4, 4)).Empty()) << "a picture with no pixel of full alpha hides nothing";
}

TEST(Occlusion, TheLargestOpaqueRectangleOfARoundedPicture) {
    // A 12 x 10 picture with its corners cut (two pixels each way) and a hole at (8, 7):
    // the largest rectangle of full alpha runs the whole width above the hole's row.
    Image image(12, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x) {
            const bool corner = (x < 2 || x >= 10) && (y < 2 || y >= 8);
            image.At(x, y)[3] = corner || (x == 8 && y == 7) ? 128 : 255;
        }
    EXPECT_EQ(OpaqueRuns(image).Largest(), (PixelBox{0, 2, 12, 7}));
    struct Case {
        int width, height;
        PixelBox largest;
    };
    for (const Case c : {Case{1, 1, {0, 0, 1, 1}}, Case{7, 3, {0, 0, 7, 3}}}) {
        Image full(c.width, c.height);
        for (size_t i = 3; i < full.pixels.size(); i += 4) full.pixels[i] = 255;
        EXPECT_EQ(OpaqueRuns(full).Largest(), c.largest);
    }
}

}  // namespace
}  // namespace platform
