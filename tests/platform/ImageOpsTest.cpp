/*
 * Sets a few pixels by hand and checks the search for the visible box, the area-averaging shrink
 * and the centred fit into a square. Paint stores raw bytes without blending, so each expected
 * number can be worked out from the pixels set. Pixels left unset stay transparent black.
 */
#include "platform/pictures/ImageOps.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

void Paint(Image& image, int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    uint8_t* p = image.At(x, y);
    p[0] = r;
    p[1] = g;
    p[2] = b;
    p[3] = a;
}

TEST(ImageOpsTest, OpaqueBoundsFindsTheVisiblePixelsOnly) {
    Image image(6, 5);
    Paint(image, 1, 3, 255, 255, 255, 1);
    Paint(image, 4, 1, 255, 255, 255, 255);
    // Even alpha 1 counts as visible. The two pixels span columns 1 to 4 and rows 1 to 3, both
    // ends included, hence 4 by 3.
    const PixelBox box = ImageOps::OpaqueBounds(image);
    EXPECT_EQ(box.x, 1);
    EXPECT_EQ(box.y, 1);
    EXPECT_EQ(box.width, 4);
    EXPECT_EQ(box.height, 3);
    EXPECT_TRUE(ImageOps::OpaqueBounds(Image(3, 3)).Empty());
}

TEST(ImageOpsTest, ScaleAreaAveragesEverySourcePixelUnderATarget) {
    Image image(2, 2);
    Paint(image, 0, 0, 255, 0, 0, 255);
    Paint(image, 1, 0, 0, 255, 0, 255);
    Paint(image, 0, 1, 0, 0, 255, 255);
    Paint(image, 1, 1, 255, 255, 255, 255);
    const Image one = ImageOps::ScaleArea(image, 1, 1);
    ASSERT_EQ(one.width, 1);
    // Each colour channel is 255 in two of the four pixels: 510 / 4 = 127.5, rounded up to 128.
    EXPECT_EQ(one.At(0, 0)[0], 128);
    EXPECT_EQ(one.At(0, 0)[1], 128);
    EXPECT_EQ(one.At(0, 0)[2], 128);
    EXPECT_EQ(one.At(0, 0)[3], 255);
}

TEST(ImageOpsTest, TransparentNeighboursDoNotDarkenAnEdge) {
    Image image(2, 1);
    Paint(image, 0, 0, 200, 40, 10, 255);  // the other pixel is transparent black
    const Image one = ImageOps::ScaleArea(image, 1, 1);
    // Colour is weighted by alpha, so the clear pixel adds nothing to it: 200 * 255 / 255 = 200.
    // Only alpha is halved, 127.5 becoming 128.
    EXPECT_EQ(one.At(0, 0)[0], 200);
    EXPECT_EQ(one.At(0, 0)[1], 40);
    EXPECT_EQ(one.At(0, 0)[2], 10);
    EXPECT_EQ(one.At(0, 0)[3], 128);
}

TEST(ImageOpsTest, ScaleAreaByAFractionKeepsASolidColourSolid) {
    Image image(7, 5);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 7; ++x) Paint(image, x, y, 10, 200, 90, 255);
    }
    // Targets are 7/3 by 5/2 source pixels, so border pixels are shared by fraction; weights that
    // did not sum to the whole area would shift the 200.
    const Image scaled = ImageOps::ScaleArea(image, 3, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(scaled.At(x, y)[1], 200);
            EXPECT_EQ(scaled.At(x, y)[3], 255);
        }
    }
}

TEST(ImageOpsTest, FitIntoSquareKeepsTheShapeAndCentres) {
    Image wide(4, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) Paint(wide, x, y, 255, 255, 255, 255);
    }
    const Image square = ImageOps::FitIntoSquare(wide, 8);
    ASSERT_EQ(square.width, 8);
    ASSERT_EQ(square.height, 8);
    // The 4 by 2 image doubles to 8 by 4, and the 4 spare rows are split, two above and two below.
    const PixelBox box = ImageOps::OpaqueBounds(square);
    EXPECT_EQ(box.x, 0);
    EXPECT_EQ(box.width, 8);
    EXPECT_EQ(box.y, 2);
    EXPECT_EQ(box.height, 4);
}

}  // namespace
}  // namespace platform
