/*
 * Draws simple shapes into small images and checks the resulting bytes against geometry worked out
 * by hand. A pixel is four bytes with red at index 0, blue at 2 and alpha at 3, read through At(x,
 * y) or by walking the pixel array. Area tests add up alpha, while the others probe single pixels
 * well inside or outside a shape. Where rounding or edge coverage can shift a value, the check has
 * a tolerance.
 */
#include "platform/pictures/ImageDraw.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Alpha stands for coverage: a full pixel adds 1 and a half-covered one about 0.5, so for a shape
// painted with alpha 1 the sum is its area in pixels.
double AlphaSum(const Image& image) {
    double sum = 0;
    for (size_t k = 3; k < image.pixels.size(); k += 4) sum += image.pixels[k] / 255.0;
    return sum;
}

TEST(ImageDraw, FilledCircleCoversPiRSquared) {
    for (float r : {5.0f, 17.5f, 40.0f}) {
        Image image(100, 100);
        FillCircle(image, {50, 50}, r, Paint::Solid(kRed));
        // The allowance is 1% of the area plus one pixel, so radius 5 with area 78.5 may be off by
        // about 1.8.
        EXPECT_NEAR(AlphaSum(image), 3.14159265 * r * r, 3.14159265 * r * r * 0.01 + 1.0) << "radius " << r;
    }
}

TEST(ImageDraw, EdgePixelsArePartlyCovered) {
    Image image(40, 40);
    FillCircle(image, {20, 20}, 12.3f, Paint::Solid(kRed));
    int partial = 0;
    // Each comparison adds 0 or 1. The bounds skip pixels that are almost empty or almost full.
    for (size_t k = 3; k < image.pixels.size(); k += 4) partial += image.pixels[k] > 10 && image.pixels[k] < 245;
    EXPECT_GT(partial, 20);  // an aliased disc would have none
}

TEST(ImageDraw, RoundedCornerMaskClearsCornersAndKeepsCentre) {
    Image image(60, 40);
    FillRoundRect(image, {0, 0, 60, 40}, 0, Paint::Solid(kBlue));
    ApplyRoundedCorners(image, 12);
    for (auto [x, y] : {std::pair{0, 0}, {59, 0}, {0, 39}, {59, 39}}) EXPECT_EQ(image.At(x, y)[3], 0) << x << "," << y;
    EXPECT_EQ(image.At(30, 20)[3], 255);
    EXPECT_EQ(image.At(30, 0)[3], 255);  // straight edges keep their pixels
    EXPECT_EQ(image.At(0, 20)[3], 255);
}

TEST(ImageDraw, CompositeOverBlendsHalfTransparentSourceAndClipsAtTheEdge) {
    Image dst(4, 4);
    FillRoundRect(dst, {0, 0, 4, 4}, 0, Paint::Solid(kBlue));
    Image src(2, 2);
    FillRoundRect(src, {0, 0, 2, 2}, 0, Paint::Solid({1, 0, 0, 0.5f}));
    // Source pixel (0, 1) lands on (3, 0); the other three fall outside and must be dropped
    // without touching neighbours.
    CompositeOver(dst, src, 3, -1);  // only pixel (3, 0) is inside
    const uint8_t* p = dst.At(3, 0);
    // Half red over opaque blue leaves about 127.5 of each, which may round either way, and the
    // result stays opaque.
    EXPECT_NEAR(p[0], 128, 1);
    EXPECT_NEAR(p[2], 127, 1);
    EXPECT_EQ(p[3], 255);
    EXPECT_EQ(dst.At(2, 0)[0], 0);
    EXPECT_EQ(dst.At(3, 1)[0], 0);
}

TEST(ImageDraw, CompositeOntoTransparentKeepsSourceColour) {
    Image dst(1, 1), src(1, 1);
    BlendPixel(src, 0, 0, {0.2f, 0.4f, 0.6f, 0.5f}, 1);
    CompositeOver(dst, src, 0, 0);
    // The whole byte arrays are compared, so colour must survive too: mixing with the clear
    // pixel's black would darken it even if alpha came out right.
    EXPECT_EQ(dst.pixels, src.pixels);
}

TEST(ImageDraw, PentagramUsesEvenOddSoItsMiddleStaysEmpty) {
    Image image(100, 100);
    std::vector<Vector2> pentagram;
    for (int k = 0; k < 5; ++k) {
        // Each step turns 144 degrees; k = 0 gives (50, 5), the top tip, since y grows downwards.
        float a = k * 4 * 3.14159265f / 5;  // every second corner of a pentagon
        pentagram.push_back({50 + 45 * std::sin(a), 50 - 45 * std::cos(a)});
    }
    FillPolygon(image, pentagram, Paint::Solid(kRed));
    // The outline winds twice around the centre, so a nonzero winding rule would fill this pixel.
    EXPECT_EQ(image.At(50, 52)[3], 0);
    EXPECT_EQ(image.At(50, 10)[3], 255);  // inside the top tip
}

TEST(ImageDraw, PolygonAreaMatchesGeometry) {
    Image image(50, 50);
    FillPolygon(image, {{5.5f, 5}, {45.5f, 5}, {5.5f, 45}}, Paint::Solid(kRed));  // right triangle, area 800
    EXPECT_NEAR(AlphaSum(image), 800.0, 8.0);
}

TEST(ImageDraw, StarHasTipsAndValleysWhereAsked) {
    std::vector<Vector2> star = StarPolygon({0, 0}, 10, 0.5f, 5, 0);
    ASSERT_EQ(star.size(), 10u);
    EXPECT_NEAR(star[0].x, 0, 1e-4);
    EXPECT_NEAR(star[0].y, -10, 1e-4);  // first tip points up
    // Tips and valleys alternate, so point 1 is a valley at 10 * 0.5 = 5 from the centre.
    EXPECT_NEAR(std::hypot(star[1].x, star[1].y), 5, 1e-4);
}

TEST(ImageDraw, VerticalGradientRunsFromTopToBottom) {
    Image image(4, 100);
    FillRoundRect(image, {0, 0, 4, 100}, 0, Paint::Vertical(kRed, kBlue, 0, 100));
    EXPECT_GT(image.At(1, 1)[0], 240);
    EXPECT_LT(image.At(1, 98)[0], 15);
    // The centre of row 50 lies at 50.5 of 100, leaving 0.495 of the red, about 126.
    EXPECT_NEAR(image.At(1, 50)[0], 126, 4);
}

TEST(ImageDraw, SoftShadowSpreadsAlphaPastTheShape) {
    Image image(40, 40);
    FillRoundRect(image, {10, 10, 20, 20}, 0, Paint::Solid(kRed));
    Image shadow = SoftShadow(image, 6, {0, 0, 0, 1});
    EXPECT_GT(shadow.At(8, 20)[3], 0);     // outside the square
    EXPECT_LT(shadow.At(10, 20)[3], 200);  // its edge is soft
    EXPECT_GT(shadow.At(20, 20)[3], 250);  // the middle stays dark
    // The square stands 10 pixels clear of every border; alpha blurred past the border would be
    // missing from the sum.
    EXPECT_NEAR(AlphaSum(shadow), AlphaSum(image), AlphaSum(image) * 0.02);  // blur moves alpha, keeps it
}

TEST(ImageDraw, ScalingKeepsTheAverageColourBothWays) {
    Image checker(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) BlendPixel(checker, x, y, ((x + y) % 2) ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1}, 1);
    // Each target pixel covers a 4 by 4 block with 8 white and 8 black pixels, a mean of 127.5.
    Image small = ScaleImage(checker, 16, 16);
    ASSERT_EQ(small.width, 16);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(small.At(7, 9)[k], 128, 2);  // a box filter averages the checks away
    Image big = ScaleImage(small, 40, 30);
    EXPECT_EQ(big.width, 40);
    EXPECT_EQ(big.height, 30);
    EXPECT_NEAR(big.At(20, 15)[0], 128, 2);
}

TEST(ImageDraw, ScalingDoesNotDarkenEdgesNextToClearPixels) {
    Image image(8, 8);
    FillRoundRect(image, {0, 0, 4, 8}, 0, Paint::Solid({1, 1, 1, 1}));
    Image half = ScaleImage(image, 4, 4);
    // Target column 1 covers source columns 2 and 3, the last white ones. A filter that reaches
    // further must weigh colour by alpha to keep 255.
    EXPECT_EQ(half.At(1, 1)[0], 255);
    EXPECT_EQ(half.At(3, 1)[3], 0);
}

TEST(ImageDraw, ArcCoversOnlyItsAngles) {
    Image image(60, 60);
    FillArc(image, {30, 30}, 25, 6, 0, 90, kRed);  // 12 o'clock to 3 o'clock
    // The four probes sit about 22.5 pixels from the centre at the top, right, bottom and left, so
    // the angle alone decides which are painted.
    EXPECT_GT(image.At(30, 7)[3], 200);
    EXPECT_GT(image.At(52, 30)[3], 200);
    EXPECT_EQ(image.At(30, 52)[3], 0);
    EXPECT_EQ(image.At(7, 30)[3], 0);
}

}  // namespace
}  // namespace platform
