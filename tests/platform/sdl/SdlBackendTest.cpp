#include "platform/sdl/SdlBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/core/LogCapture.h"

namespace platform {
namespace {

// The suite runs on machines with no display and no sound card: SDL's dummy drivers stand
// in, with the software renderer, which really draws into memory.
class SdlBackendTest : public testing::Test {
protected:
    static SdlOptions Options() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SdlOptions options;
        options.softwareRenderer = true;
        return options;
    }

    LogCapture log;  // keeps the renderer's notes out of the test output
    SdlBackend backend{Options()};
};

Image Solid(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = image.At(x, y);
            p[0] = r;
            p[1] = g;
            p[2] = b;
            p[3] = 255;
        }
    }
    return image;
}

// Left half red, right half blue: shows which way a quad was flipped.
Image LeftRedRightBlue() {
    Image image = Solid(8, 8, 255, 0, 0);
    for (int y = 0; y < 8; ++y) {
        for (int x = 4; x < 8; ++x) {
            image.At(x, y)[0] = 0;
            image.At(x, y)[2] = 255;
        }
    }
    return image;
}

struct Rgb {
    int r, g, b;
};

void ExpectPixel(const Image& frame, int x, int y, Rgb want) {
    const uint8_t* p = frame.At(x, y);
    EXPECT_NEAR(p[0], want.r, 8) << "red at " << x << "," << y;
    EXPECT_NEAR(p[1], want.g, 8) << "green at " << x << "," << y;
    EXPECT_NEAR(p[2], want.b, 8) << "blue at " << x << "," << y;
}

TEST_F(SdlBackendTest, TheDesignSizedWindowIsTheScreen) {
    EXPECT_EQ(backend.Name(), "sdl");
    EXPECT_EQ(backend.ScreenSize(), (Vector2Int{720, 1280}));
    ASSERT_NE(backend.Renderer(), nullptr);
    EXPECT_EQ(backend.Renderer()->OutputSize(), backend.ScreenSize());
}

TEST_F(SdlBackendTest, AFinishedFrameReadsBackAsDrawn) {
    IRenderer& renderer = *backend.Renderer();
    const TextureId green = renderer.CreateTexture(Solid(4, 4, 0, 255, 0));
    const TextureId halves = renderer.CreateTexture(LeftRedRightBlue());
    ASSERT_NE(green, 0u);
    ASSERT_NE(halves, 0u);

    renderer.BeginFrame({0, 0, 0.5f, 1});
    renderer.FillRect({100, 100, 50, 50}, {1, 0, 0, 1});
    renderer.Draw({green, {}, {400, 400}, {100, 100}, 0, Color::White()});
    renderer.Draw({halves, {}, {400, 800}, {-200, 100}, 0, Color::White()});  // mirrored
    renderer.Draw({green, {}, {600, 1100}, {100, 100}, 0, {1, 0, 1, 1}});  // tinted: green x magenta = black
    renderer.EndFrame();

    Image frame;
    ASSERT_TRUE(renderer.ReadPixels(frame));
    ASSERT_EQ(frame.width, 720);
    ASSERT_EQ(frame.height, 1280);
    ExpectPixel(frame, 125, 125, {255, 0, 0});
    ExpectPixel(frame, 400, 400, {0, 255, 0});
    ExpectPixel(frame, 340, 800, {0, 0, 255});  // the mirrored quad shows blue on the left
    ExpectPixel(frame, 460, 800, {255, 0, 0});
    ExpectPixel(frame, 600, 1100, {0, 0, 0});
    ExpectPixel(frame, 10, 10, {0, 0, 128});  // the clear colour
    EXPECT_EQ(frame.At(10, 10)[3], 255);
}

// A large picture held at one other size is drawn from a copy made at that size; the frames
// before and after the copy exists look the same, mirrored and faded draws included.
TEST_F(SdlBackendTest, ALargePictureDrawnAtAnotherSizeLooksTheSameFromItsCopy) {
    IRenderer& renderer = *backend.Renderer();
    Image big = Solid(400, 400, 255, 0, 0);
    for (int y = 0; y < 400; ++y)
        for (int x = 200; x < 400; ++x) big.At(x, y)[0] = 0, big.At(x, y)[2] = 255;
    const TextureId id = renderer.CreateTexture(big);
    const TextureId faded = renderer.CreateTexture(big);
    auto frame = [&]() {
        renderer.BeginFrame({0, 0, 0, 1});
        renderer.Draw({id, {}, {200, 300}, {200, 200}, 0, Color::White()});
        renderer.Draw({id, {}, {500, 300}, {-200, 200}, 0, Color::White()});      // mirrored
        renderer.Draw({faded, {}, {360, 800}, {300, 300}, 0, {1, 1, 1, 0.5f}});  // half faded
        renderer.EndFrame();
        Image out;
        EXPECT_TRUE(renderer.ReadPixels(out));
        return out;
    };
    const Image first = frame();
    for (int k = 0; k < 4; ++k) frame();
    const Image later = frame();
    for (auto [x, y] : std::vector<std::pair<int, int>>{{150, 300}, {250, 300}, {450, 300}, {550, 300}, {300, 800}, {420, 800}})
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(later.At(x, y)[c], first.At(x, y)[c], 8) << x << "," << y;
    ExpectPixel(later, 150, 300, {255, 0, 0});
    ExpectPixel(later, 450, 300, {0, 0, 255});  // mirrored: blue on the left
    ExpectPixel(later, 300, 800, {128, 0, 0});  // faded over black
}

TEST_F(SdlBackendTest, ClippingKeepsDrawingInsideTheRectangle) {
    IRenderer& renderer = *backend.Renderer();
    renderer.BeginFrame({0, 0, 0, 1});
    renderer.SetClip({0, 0, 360, 1280});
    renderer.FillRect({0, 0, 720, 1280}, {1, 1, 1, 1});
    renderer.SetClip({});
    renderer.EndFrame();
    Image frame;
    ASSERT_TRUE(renderer.ReadPixels(frame));
    ExpectPixel(frame, 100, 640, {255, 255, 255});
    ExpectPixel(frame, 600, 640, {0, 0, 0});
}

TEST_F(SdlBackendTest, ARotatedQuadTurnsClockwise) {
    IRenderer& renderer = *backend.Renderer();
    const TextureId halves = renderer.CreateTexture(LeftRedRightBlue());
    renderer.BeginFrame({0, 0, 0, 1});
    renderer.Draw({halves, {}, {360, 640}, {200, 200}, 90, Color::White()});
    renderer.EndFrame();
    Image frame;
    ASSERT_TRUE(renderer.ReadPixels(frame));
    ExpectPixel(frame, 360, 580, {255, 0, 0});  // the left half turned up
    ExpectPixel(frame, 360, 700, {0, 0, 255});
}

TEST_F(SdlBackendTest, ABadImageMakesNoTexture) {
    EXPECT_EQ(backend.Renderer()->CreateTexture(Image()), 0u);
    Image malformed(4, 4);
    malformed.pixels.resize(7);
    EXPECT_EQ(backend.Renderer()->CreateTexture(malformed), 0u);
    EXPECT_TRUE(log.HasError("cannot make a texture of an empty or malformed image"));
}

TEST_F(SdlBackendTest, TheWallClockRunsForward) {
    const double first = backend.WallSeconds();
    EXPECT_GE(first, 0.0);
    EXPECT_GE(backend.WallSeconds(), first);
}

// Only web addresses leave the game; anything else is refused, said in the log, and answered
// as a failure so the game can show the address instead. (A good address would start a
// real browser here, so it is not tried.)
TEST_F(SdlBackendTest, AnAddressThatIsNotAWebPageIsRefused) {
    for (const char* url : {"--help", "", "file:///etc/passwd", "javascript:alert(1)"}) {
        LogCapture log;
        EXPECT_FALSE(backend.OpenURL(url)) << url;
        EXPECT_TRUE(log.HasPrefix("refusing to open the address")) << url;
    }
}

TEST_F(SdlBackendTest, FontsAndAudioComeWithTheBackend) {
    EXPECT_TRUE(backend.Fonts().RenderGlyph(U'A', 20, false).has_value());
    const SoundId clip = backend.Audio().LoadClip("beep", std::vector<int16_t>(4410, 1000), 44100, 1);
    EXPECT_NE(clip, 0u);
}

}  // namespace
}  // namespace platform
