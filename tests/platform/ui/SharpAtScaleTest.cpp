// On a 2x screen text and pictures are made at 2x: a glyph and a face drawn by the real SDL
// backend in a 1440 x 2560 window have the edges of the font rendered natively at twice
// the design size, not the soft edges of a 1x picture enlarged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/pictures/ImageDraw.h"
#include "platform/pictures/SpriteStore.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/SdlDrawHelpers.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"

using namespace platform;

namespace {

constexpr char kApple[] = "\xF0\x9F\x8D\x8E";

SdlOptions Window2x() {
    SdlOptions o = sdl_draw::DummyWindow();
    o.windowWidth = 1440;
    o.windowHeight = 2560;
    return o;
}

// Brightness 0..255 of a pixel (the frame is drawn over black).
float Level(const uint8_t* p) { return (p[0] + p[1] + p[2]) / 3.0f; }

// A picture as it looks over black: its colour times its alpha.
Image OverBlack(const Image& picture) {
    Image out(picture.width, picture.height);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const uint8_t* s = picture.At(x, y);
            uint8_t* d = out.At(x, y);
            for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>(s[c] * s[3] / 255);
            d[3] = 255;
        }
    return out;
}

// The edge profile of a picture: its brightness along the middle row and the middle column,
// the lines that cross its outline where a blurred copy differs most.
std::vector<float> Profile(const Image& image, int left, int top, int width, int height) {
    std::vector<float> out;
    for (int x = 0; x < width; ++x) out.push_back(Level(image.At(left + x, top + height / 2)));
    for (int y = 0; y < height; ++y) out.push_back(Level(image.At(left + width / 2, top + y)));
    return out;
}

// The largest difference between two profiles: an enlarged 1x picture differs most right at
// its edges, where flat parts would hide it in an average.
float MaxDifference(const std::vector<float>& a, const std::vector<float>& b) {
    float worst = 0;
    for (size_t i = 0; i < a.size(); ++i) worst = std::max(worst, std::fabs(a[i] - b[i]));
    return worst;
}

// The smallest box holding every pixel brighter than `level` inside a search area.
struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};
Box BrightBox(const Image& frame, int x0, int y0, int x1, int y1, float level) {
    Box box;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (Level(frame.At(x, y)) > level) {
                box.left = std::min(box.left, x), box.right = std::max(box.right, x);
                box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
            }
    return box;
}

class SharpAtScale : public testing::Test {
protected:
    SdlBackend backend{Window2x()};
    Engine engine{backend, EngineOptions{TILESTACK_SOURCE_ASSETS, {}}};
    Image frame;

    void SetUp() override {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        Text* letter = sdl_draw::Box("letter", canvas, {-200, 0}, {200, 200})->AddComponent<Text>();
        letter->SetText("L");
        letter->fontSize = 40;
        letter->alignment = TextAnchor::MiddleCenter;
        sdl_draw::Box("face", canvas, {200, 0}, {64, 64})->AddComponent<UIImage>()->SetSprite("apple");
        engine.Step(1.0f / 60);
        engine.Step(1.0f / 60);
        ASSERT_TRUE(engine.Screenshot(frame));
        ASSERT_EQ(frame.width, 1440);
    }
};

}  // namespace

TEST_F(SharpAtScale, TheStoreMakesPicturesAtTheScreensScale) {
    EXPECT_EQ(engine.sprites().pixelScale(), 2.0f);
    const Sprite* apple = engine.sprites().Get("apple");
    ASSERT_NE(apple, nullptr);
    EXPECT_EQ(apple->width, 64) << "the design size stays";
    EXPECT_EQ(apple->image.width, 128) << "the pixels are the screen's";
}

TEST_F(SharpAtScale, AGlyphHasTheEdgesOfTheFontAtTwiceTheSize) {
    std::optional<Glyph> native = backend.Fonts().RenderGlyph(U'L', 80, false);
    std::optional<Glyph> small = backend.Fonts().RenderGlyph(U'L', 40, false);
    ASSERT_TRUE(native && small);
    // The letter sits in the left half of the frame, around design (-200, 0).
    const Box box = BrightBox(frame, 200, 1000, 720, 1560, 127);
    ASSERT_GT(box.right, 0) << "the letter reached the screen";
    const Image reference = OverBlack(native->image);
    const Box inReference = BrightBox(reference, 0, 0, reference.width, reference.height, 127);
    ASSERT_NEAR(box.width(), inReference.width(), 1);
    ASSERT_NEAR(box.height(), inReference.height(), 1);
    const int w = std::min(box.width(), inReference.width()), h = std::min(box.height(), inReference.height());
    const std::vector<float> drawn = Profile(frame, box.left, box.top, w, h);
    const std::vector<float> sharp = Profile(reference, inReference.left, inReference.top, w, h);
    const Image enlargedImage = OverBlack(ScaleImage(small->image, native->image.width, native->image.height));
    const std::vector<float> enlarged = Profile(enlargedImage, inReference.left, inReference.top, w, h);
    constexpr float kTolerance = 24;  // of 255: blending and rounding
    EXPECT_LT(MaxDifference(drawn, sharp), kTolerance);
    EXPECT_GT(MaxDifference(enlarged, sharp), kTolerance) << "the profile tells a blurred 1x copy apart";
}

TEST_F(SharpAtScale, AFaceIsTheEmojiFontAtTwiceTheSize) {
    std::optional<Image> native = backend.Fonts().RenderEmoji(kApple, 128);
    std::optional<Image> small = backend.Fonts().RenderEmoji(kApple, 64);
    ASSERT_TRUE(native && small);
    // The face's 128 x 128 pixels, centred at design (200, 0).
    const Vector2 centre = Canvas::ToScreen({200, 0, 0}, {frame.width, frame.height});
    const int left = static_cast<int>(std::lround(centre.x)) - 64, top = static_cast<int>(std::lround(centre.y)) - 64;
    Image sharp(128, 128), blurred(128, 128);
    CompositeOver(sharp, *native, (128 - native->width) / 2, (128 - native->height) / 2);
    const Image enlargedSmall = ScaleImage(*small, small->width * 2, small->height * 2);
    CompositeOver(blurred, enlargedSmall, (128 - enlargedSmall.width) / 2, (128 - enlargedSmall.height) / 2);
    const std::vector<float> drawn = Profile(frame, left, top, 128, 128);
    const std::vector<float> reference = Profile(OverBlack(sharp), 0, 0, 128, 128);
    const std::vector<float> enlarged = Profile(OverBlack(blurred), 0, 0, 128, 128);
    constexpr float kTolerance = 16;
    EXPECT_LT(MaxDifference(drawn, reference), kTolerance);
    EXPECT_GT(MaxDifference(enlarged, reference), kTolerance) << "the profile tells a blurred 1x copy apart";
}
