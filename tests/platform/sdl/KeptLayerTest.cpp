// A frame that begins as the last one did has that part drawn once into a kept layer and
// copied from then on. On SDL's software renderer (which really draws into memory) every
// frame drawn that way is, pixel for pixel, the frame drawn quad by quad; a picture of the
// layer that changes, or a frame that differs early, draws everything again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/core/FrameRecorder.h"
#include "platform/core/LogCapture.h"
#include "platform/sdl/SdlBackend.h"

namespace platform {
namespace {

// Passes everything on, counting the quads and the layer copies of the current frame.
class Spy : public IRenderer {
public:
    explicit Spy(IRenderer& inner) : inner_(inner) {}
    TextureId CreateTexture(const Image& image) override { return inner_.CreateTexture(image); }
    void UpdateTexture(TextureId id, const Image& image) override { inner_.UpdateTexture(id, image); }
    void DestroyTexture(TextureId id) override { inner_.DestroyTexture(id); }
    void BeginFrame(Color clear) override {
        quads = copies = 0;
        partial = layerDrawnNow = false;
        inner_.BeginFrame(clear);
    }
    void Draw(const DrawQuad& quad) override {
        ++quads;
        inner_.Draw(quad);
    }
    void FillRect(Rect r, Color c) override { inner_.FillRect(r, c); }
    void SetClip(Rect r) override { inner_.SetClip(r); }
    void EndFrame() override { inner_.EndFrame(); }
    bool ReadPixels(Image& out) override { return inner_.ReadPixels(out); }
    Vector2Int OutputSize() const override { return inner_.OutputSize(); }
    bool BeginLayer(Color clear, int slot) override {
        inLayer = inner_.BeginLayer(clear, slot);
        layersDrawn += inLayer ? 1 : 0;
        layerDrawnNow = layerDrawnNow || inLayer;
        return inLayer;
    }
    void EndLayer() override {
        inLayer = false;
        inner_.EndLayer();
    }
    // Only a kept layer's copy onto the frame counts, not one drawn into another layer
    // nor one drawn whole in this frame.
    bool DrawLayer(int slot) override {
        const bool drawn = inner_.DrawLayer(slot);
        copies += drawn && !inLayer && !layerDrawnNow ? 1 : 0;
        return drawn;
    }
    bool BeginLayerPart(int slot, Rect dirty, Color clear) override {
        const bool begun = inner_.BeginLayerPart(slot, dirty, clear);
        inLayer = inLayer || begun;
        layerParts += begun ? 1 : 0;
        return begun;
    }
    bool BeginPartialFrame(Rect dirty, Color clear) override {
        quads = copies = 0;
        partial = inner_.BeginPartialFrame(dirty, clear);
        return partial;
    }
    bool ClipsExactly(const DrawQuad& quad) const override { return inner_.ClipsExactly(quad); }
    uint64_t FramesFinished() const override { return inner_.FramesFinished(); }
    int quads = 0, copies = 0;
    // Over all frames: layers drawn whole, and parts of a kept layer drawn again.
    int layersDrawn = 0, layerParts = 0;
    bool inLayer = false, layerDrawnNow = false;
    bool partial = false;

private:
    IRenderer& inner_;
};

// A soft-edged disc in one colour: blended quads whose order shows in every pixel.
Image Disc(uint8_t r, uint8_t g, uint8_t b) {
    Image image(40, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            uint8_t* p = image.At(x, y);
            const int d = (x - 20) * (x - 20) + (y - 20) * (y - 20);
            p[0] = r, p[1] = g, p[2] = b;
            p[3] = static_cast<uint8_t>(d >= 400 ? 0 : 255 - d * 255 / 400);
        }
    return image;
}

class KeptLayer : public testing::Test {
protected:
    static SdlOptions Options() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SdlOptions options;
        options.softwareRenderer = true;
        return options;
    }
    LogCapture log;
    SdlBackend backend{Options()};
    Spy spy{*backend.Renderer()};
    FrameRecorder recorder{spy};
    std::vector<TextureId> discs;

    void SetUp() override {
        discs = {spy.CreateTexture(Disc(255, 0, 0)), spy.CreateTexture(Disc(0, 200, 255)),
                 spy.CreateTexture(Disc(250, 220, 0))};
    }
    // A pile of overlapping translucent discs (scaled, turned, tinted, some clipped), then
    // one more that stands at `x`.
    void Calls(IRenderer& to, float x) {
        to.FillRect({0, 600, 720, 200}, {0.2f, 0.6f, 0.3f, 0.7f});
        to.SetClip({50, 50, 600, 1000});
        for (int k = 0; k < 80; ++k) {
            DrawQuad q{discs[k % 3], {}, {40.0f + 7.5f * k, 300.0f + 4.0f * (k % 11)}, {60.0f + k % 5, 60}, 0,
                       {1, 1, 1, 0.6f + 0.005f * k}};
            if (k % 7 == 0) q.rotationDeg = 15.0f * k;
            to.Draw(q);
        }
        to.SetClip({});
        to.Draw({discs[0], {}, {x, 320}, {80, 80}, 0, Color::White()});
    }
    // The frame through the recorder, and the same frame drawn call by call.
    void ExpectSameAsDrawnQuadByQuad(float x) {
        recorder.Start(true);
        recorder.BeginFrame({0.1f, 0.1f, 0.3f, 1});
        Calls(recorder, x);
        recorder.Finish();
        Image kept, direct;
        ASSERT_TRUE(spy.ReadPixels(kept));
        const int quads = spy.quads, copies = spy.copies;
        spy.BeginFrame({0.1f, 0.1f, 0.3f, 1});
        Calls(spy, x);
        spy.EndFrame();
        ASSERT_TRUE(spy.ReadPixels(direct));
        EXPECT_TRUE(kept.pixels == direct.pixels) << "the frame at x = " << x << " differs from its quads drawn one by one";
        spy.quads = quads;
        spy.copies = copies;
    }

    // Pictures at their own size, some in a clip whose edge the moving one crosses, one
    // scaled picture at `scaledX`, and the disc that moves, at `x`.
    void AtOwnSize(IRenderer& to, float x, float scaledX) {
        to.FillRect({0, 600, 720, 200}, {0.2f, 0.6f, 0.3f, 0.7f});
        to.SetClip({50.5f, 50, 600, 1000});
        for (int k = 0; k < 80; ++k)
            to.Draw({discs[k % 3], {}, {40.0f + 7.5f * k, 300.0f + 4.0f * (k % 11)}, {40, 40}, 0, {1, 1, 1, 0.6f + 0.005f * k}});
        to.Draw({discs[0], {}, {x, 310.5f}, {40, 40}, 0, Color::White()});
        to.SetClip({});
        to.Draw({discs[1], {}, {scaledX, 330}, {70, 70}, 0, Color::White()});
    }
    // Two frames through the recorder (the second may draw only what changed), then the
    // second drawn call by call; returns whether the second was a partial frame.
    bool SecondFrameLooksTheSame(float x0, float x1, float scaledX0, float scaledX1) {
        const Color clear{0.1f, 0.1f, 0.3f, 1};
        for (auto [x, scaledX] : {std::pair{x0, scaledX0}, std::pair{x1, scaledX1}}) {
            recorder.Start(false);
            recorder.BeginFrame(clear);
            AtOwnSize(recorder, x, scaledX);
            recorder.Finish();
        }
        const bool partial = spy.partial;
        const int quads = spy.quads;
        Image kept, direct;
        EXPECT_TRUE(spy.ReadPixels(kept));
        spy.BeginFrame(clear);
        AtOwnSize(spy, x1, scaledX1);
        spy.EndFrame();
        EXPECT_TRUE(spy.ReadPixels(direct));
        EXPECT_TRUE(kept.pixels == direct.pixels) << "the frame with the disc at " << x1 << " differs from its quads drawn one by one";
        spy.quads = quads;
        return partial;
    }
};

}  // namespace

TEST_F(KeptLayer, FramesBeginningAlikeCopyTheLayerAndLookTheSame) {
    ExpectSameAsDrawnQuadByQuad(100);
    EXPECT_EQ(spy.copies, 0);
    ExpectSameAsDrawnQuadByQuad(120);  // the pile held still: it goes into a layer
    ExpectSameAsDrawnQuadByQuad(140);
    EXPECT_EQ(spy.copies, 1);
    EXPECT_EQ(spy.quads, 1) << "only the disc that moves is drawn";
    ExpectSameAsDrawnQuadByQuad(160);
    EXPECT_EQ(spy.quads, 1);
}

TEST_F(KeptLayer, AFrameThatChangedInOnePlaceDrawsOnlyThereAndLooksTheSame) {
    // Across the clip's edge, inside it, and a long way along the pile.
    struct Move {
        float from, to;
        int most;  // the pictures that meet the changed part, of the frame's 82
    };
    for (const Move m : {Move{52, 57, 12}, Move{200, 203.5f, 15}, Move{400, 600, 45}}) {
        SCOPED_TRACE("the disc from " + std::to_string(m.from) + " to " + std::to_string(m.to));
        EXPECT_TRUE(SecondFrameLooksTheSame(m.from, m.to, 700, 700));
        EXPECT_GT(spy.quads, 0);
        EXPECT_LE(spy.quads, m.most) << "only the pictures in the changed part are drawn again";
    }
}

TEST_F(KeptLayer, AScaledPictureWhereTheFrameChangedDrawsTheWholeFrame) {
    EXPECT_FALSE(SecondFrameLooksTheSame(200, 200, 600, 610));  // the scaled one moved
    EXPECT_EQ(spy.quads, 82);
    EXPECT_FALSE(SecondFrameLooksTheSame(560, 600, 600, 600));  // the moving one lands on it
    EXPECT_TRUE(SecondFrameLooksTheSame(200, 204, 600, 600));   // elsewhere: the part alone
}

TEST_F(KeptLayer, APictureOfTheLayerChangingDrawsEverythingAgain) {
    for (float x : {100.0f, 120.0f, 140.0f}) ExpectSameAsDrawnQuadByQuad(x);
    ASSERT_EQ(spy.copies, 1);
    recorder.UpdateTexture(discs[1], Disc(255, 255, 255));
    ExpectSameAsDrawnQuadByQuad(160);
    EXPECT_EQ(spy.copies, 0);
    EXPECT_EQ(spy.quads, 81);
}

// A picture inside the kept layers moves (a tile taken from the board under the box): the
// layer is drawn again only where its calls changed, or a new one over the shorter layer,
// and each frame is, byte for byte, the same frame drawn call by call.
TEST_F(KeptLayer, APictureMovingInsideTheLayerDrawsTheLayerAgainInPartAndLooksTheSame) {
    const Color clear{0.1f, 0.1f, 0.3f, 1};
    // The pile at its own size under a clip whose edge falls mid-pixel, its disc 60 at
    // `inPile`, and a last disc at `last` that moves every frame.
    const auto calls = [&](IRenderer& to, float inPile, float last) {
        to.FillRect({0, 600, 720, 200}, {0.2f, 0.6f, 0.3f, 0.7f});
        to.SetClip({50.5f, 50, 600, 1000});
        for (int k = 0; k < 80; ++k) {
            const Vector2 at = k == 60 ? Vector2{inPile, 330} : Vector2{40.0f + 7.5f * k, 300.0f + 4.0f * (k % 11)};
            to.Draw({discs[k % 3], {}, at, {40, 40}, 0, {1, 1, 1, 0.6f + 0.005f * k}});
        }
        to.SetClip({});
        to.Draw({discs[1], {}, {last, 700}, {40, 40}, 0, Color::White()});
    };
    struct Frame {
        float inPile, last;
        bool fromLayer;  // begins with a kept layer's copy
    };
    // Held still, then the disc in the pile moved near and far (into the clip's edge), back.
    const std::vector<Frame> frames = {{490, 100, false}, {490, 110, false}, {490, 120, true}, {497, 130, true},
                                       {560, 140, true},  {52, 150, true},   {490, 160, true}};
    int parts = spy.layerParts;
    for (size_t n = 0; n < frames.size(); ++n) {
        const Frame& f = frames[n];
        SCOPED_TRACE("frame " + std::to_string(n));
        recorder.Start(true);
        recorder.BeginFrame(clear);
        calls(recorder, f.inPile, f.last);
        recorder.Finish();
        EXPECT_EQ(spy.copies > 0, f.fromLayer);
        if (n >= 3) {
            EXPECT_GT(spy.layerParts, parts) << "the layer is drawn again where the disc was and is";
            EXPECT_LT(spy.quads, 40) << "only the pictures there and the last disc are drawn";
        }
        parts = spy.layerParts;
        Image kept, direct;
        ASSERT_TRUE(spy.ReadPixels(kept));
        spy.BeginFrame(clear);
        calls(spy, f.inPile, f.last);
        spy.EndFrame();
        ASSERT_TRUE(spy.ReadPixels(direct));
        EXPECT_TRUE(kept.pixels == direct.pixels) << "the frame differs from its quads drawn one by one";
    }
}

// A large picture held at one scaled size gets a scaled copy of its own on its third draw;
// made while the kept layer is being drawn, the copy must hand the drawing back to the layer,
// or what follows in the layer lands on the screen and is then painted over by the layer.
TEST_F(KeptLayer, AScaledCopyMadeWhileTheLayerIsDrawnLeavesTheRestInTheLayer) {
    Image big(200, 200);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            uint8_t* p = big.At(x, y);
            p[0] = static_cast<uint8_t>(x), p[1] = static_cast<uint8_t>(y), p[2] = 90, p[3] = 255;
        }
    const TextureId picture = spy.CreateTexture(big);
    const Color clear{0.1f, 0.1f, 0.3f, 1};
    auto calls = [&](IRenderer& to) {
        for (int k = 0; k < 3; ++k) to.Draw({picture, {}, {360, 400}, {300, 300}, 0, Color::White()});
        to.Draw({discs[0], {}, {360, 800}, {80, 80}, 0, Color::White()});
    };
    spy.BeginFrame(clear);
    ASSERT_TRUE(spy.BeginLayer(clear, 0));
    calls(spy);  // the third draw makes the copy
    spy.EndLayer();
    ASSERT_TRUE(spy.DrawLayer(0));
    spy.EndFrame();
    Image layered, direct;
    ASSERT_TRUE(spy.ReadPixels(layered));
    spy.BeginFrame(clear);
    calls(spy);
    spy.EndFrame();
    ASSERT_TRUE(spy.ReadPixels(direct));
    EXPECT_TRUE(layered.pixels == direct.pixels) << "the disc drawn after the copy was made is missing from the layer";
}

}  // namespace platform
