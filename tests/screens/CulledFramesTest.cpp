// The software renderer leaves out what later pictures hide (tiles under tiles) and draws
// partly hidden pictures in the parts that show. Real boards of the game screen on SDL's
// software renderer, at rest, with tiles in flight and scaled mid-tween, with the covered
// tiles tinted and with a window fading in over the board: each frame drawn that way is,
// byte for byte, the frame drawn call by call. Small pictures drawn again and again at one
// other size (the HUD's icons, sparks of one size) come from a copy scaled once: the frame
// drawn that way is the frame that scales each of them on the fly. Frames of play drawn
// through the frame loop (kept layers drawn over the shorter one, or again in a part alone)
// are the same frames drawn call by call.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <string>

#include "../../bench/GamePlay.h"
#include "../../bench/MergeBursts.h"
#include "framework/BaseWindow.h"
#include "platform/core/LogCapture.h"
#include "platform/pictures/RenderSystem.h"
#include "platform/pictures/SpriteRenderer.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/SdlDrawHelpers.h"

namespace {

platform::SdlOptions Software() { return sdl_draw::DummyWindow(720, 1280); }

class CulledFrames : public testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() / ("tilestack-culled-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        engine_ = std::make_unique<platform::Engine>(backend_, platform::EngineOptions{TILESTACK_SOURCE_ASSETS, folder_});
        AppConst::ResetToDefaults();
        renderer_ = dynamic_cast<platform::SdlRenderer*>(backend_.Renderer());
        ASSERT_NE(renderer_, nullptr);
        ASSERT_TRUE(renderer_->IsSoftware());
    }
    void TearDown() override {
        renderer_->SetCulling(true);
        renderer_->SetSmallCopies(true);
        engine_.reset();
        std::filesystem::remove_all(folder_);
    }
    // The frame as the game has it now, drawn with and without leaving hidden parts out.
    void ExpectSameCulledAndWhole(const std::string& what) {
        platform::Image culled, whole;
        renderer_->SetCulling(true);
        Draw();
        ASSERT_TRUE(renderer_->ReadPixels(culled));
        const int quads = engine_->rendering().lastDrawCount;
        renderer_->SetCulling(false);
        Draw();
        ASSERT_TRUE(renderer_->ReadPixels(whole));
        renderer_->SetCulling(true);
        ASSERT_EQ(culled.width, whole.width);
        ASSERT_EQ(culled.height, whole.height);
        long differ = 0;
        for (size_t i = 0; i < culled.pixels.size(); ++i) differ += culled.pixels[i] != whole.pixels[i];
        EXPECT_EQ(differ, 0) << what << ": " << differ << " bytes differ (" << quads << " pictures)";
    }
    // The frame drawn the game's way (culled, small pictures from their scaled copies) and
    // call by call with every scaled picture scaled on the fly.
    void ExpectSameWithCopiesAndOnTheFly(const std::string& what, const std::function<void()>& draw) {
        platform::Image kept, onTheFly;
        draw();
        ASSERT_TRUE(renderer_->ReadPixels(kept));
        renderer_->SetCulling(false);
        renderer_->SetSmallCopies(false);
        draw();
        ASSERT_TRUE(renderer_->ReadPixels(onTheFly));
        renderer_->SetCulling(true);
        renderer_->SetSmallCopies(true);
        ASSERT_EQ(kept.pixels.size(), onTheFly.pixels.size());
        long differ = 0;
        for (size_t i = 0; i < kept.pixels.size(); ++i) differ += kept.pixels[i] != onTheFly.pixels[i];
        EXPECT_EQ(differ, 0) << what << ": " << differ << " bytes differ";
    }
    void Draw() { engine_->rendering().Draw(*renderer_, engine_->scenes(), engine_->sprites(), backend_.ScreenSize()); }

    platform::LogCapture log_;
    platform::SdlBackend backend_{Software()};
    std::filesystem::path folder_;
    std::unique_ptr<platform::Engine> engine_;
    platform::SdlRenderer* renderer_ = nullptr;
};

TEST_F(CulledFrames, BoardsAtRestInFlightTintedAndUnderAFadingWindowLookTheSame) {
    for (const int level : {1, 300, 1000}) {
        SCOPED_TRACE("level " + std::to_string(level));
        GameLogic* logic = bench::ShowLevel(*engine_, level);
        ASSERT_NE(logic, nullptr);
        ASSERT_GT(logic->tileList.size(), 0u);
        ExpectSameCulledAndWhole("at rest");
        // Tiles taken: they fly to the box, scaled on the way; frames mid-tween.
        bench::Player player(*engine_);
        for (int tap = 0; tap < 4 && player.Tap(*logic); ++tap) {
            for (int f = 0; f < 3; ++f) engine_->Step(1.0f / 60);
            ExpectSameCulledAndWhole("tap " + std::to_string(tap) + ", mid-flight");
        }
        // The covered tiles tinted darker and a little see-through in turn: tinted copies
        // still hide what lies under them, see-through ones hide nothing.
        for (const platform::Color tint : {platform::Color{0.55f, 0.55f, 0.6f, 1}, platform::Color{1, 1, 1, 0.7f}}) {
            for (TileInfo* tile : logic->tileList)
                if (!logic->IsEligible(tile))
                    for (platform::SpriteRenderer* r : {tile->BodyRenderer(), tile->BgRenderer(), tile->FaceRenderer()})
                        if (r != nullptr) r->color = tint;
            ExpectSameCulledAndWhole("covered tiles tinted");
        }
        for (TileInfo* tile : logic->tileList)
            for (platform::SpriteRenderer* r : {tile->BodyRenderer(), tile->BgRenderer(), tile->FaceRenderer()})
                if (r != nullptr) r->color = platform::Color::White();
        // A window fading and growing in over the board.
        BaseWindow::Instance()->ShowWindow("PauseGameView");
        for (int f = 0; f < 6; ++f) {
            engine_->Step(1.0f / 60);
            if (f % 2 == 1) ExpectSameCulledAndWhole("a window coming in, frame " + std::to_string(f));
        }
        if (platform::GameObject* pause = BaseWindow::Instance()->FindWindow("PauseGameView")) pause->SetActive(false);
        engine_->Step(1.0f / 60);
    }
}

}  // namespace

namespace {

// A soft round picture, its alpha falling off from the middle like a spark's.
platform::Image SoftDot(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    platform::Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = (x + 0.5f - w / 2.0f) / (w / 2.0f), dy = (y + 0.5f - h / 2.0f) / (h / 2.0f);
            const float fall = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
            uint8_t* p = &image.pixels[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<uint8_t>(r * (0.5f + fall / 2)), p[1] = g, p[2] = static_cast<uint8_t>(b * fall);
            p[3] = static_cast<uint8_t>(std::lround(255 * std::min(1.0f, fall * 1.6f)));
        }
    return image;
}

TEST_F(CulledFrames, SparksOfOneSizeFromAKeptCopyLookAsScaledOnTheFly) {
    const platform::TextureId spark = renderer_->CreateTexture(SoftDot(64, 64, 250, 200, 90));
    const platform::TextureId sheet = renderer_->CreateTexture(SoftDot(96, 48, 90, 160, 240));
    const platform::TextureId ground = renderer_->CreateTexture(SoftDot(40, 40, 30, 90, 60));
    ASSERT_NE(spark, 0u);
    struct Case {
        const char* what;
        platform::DrawQuad quad;
        platform::Rect clip;  // width 0: none
    };
    const platform::Color half{1, 1, 1, 0.5f}, tinted{0.9f, 0.4f, 0.7f, 0.8f};
    const std::vector<Case> cases = {
        {"grown, mid-pixel", {spark, {}, {200.3f, 300.7f}, {83.4f, 83.4f}}, {}},
        {"grown, the same size elsewhere", {spark, {}, {420.5f, 310.2f}, {83.4f, 83.4f}}, {}},
        {"shrunk, tinted and see-through", {spark, {}, {150, 700}, {37.6f, 41.2f}, 0, tinted}, {}},
        {"fading", {spark, {}, {500, 640}, {121, 121}, 0, half}, {}},
        {"a part of a sheet", {sheet, {48, 0, 48, 48}, {330, 900}, {70, 70}}, {}},
        {"within its clip", {spark, {}, {360, 1000}, {90, 90}}, {300, 940, 130, 130}},
        {"cut by its clip", {spark, {}, {600, 1000}, {90, 90}}, {590, 960, 100, 60}},
        {"past the left edge", {spark, {}, {10, 200}, {70, 70}}, {}},
        {"past the bottom edge, under a clip", {spark, {}, {300, 1270}, {66, 66}}, {250, 1240, 70, 40}},
    };
    const auto draw = [&] {
        renderer_->BeginFrame({0.2f, 0.1f, 0.3f, 1});
        // Something under the sparks to blend with.
        renderer_->Draw({ground, {}, {360, 640}, {720, 1280}});
        for (const Case& c : cases) {
            renderer_->SetClip(c.clip);
            renderer_->Draw(c.quad);
        }
        renderer_->SetClip({});
        renderer_->EndFrame();
    };
    // Drawn a few times, as the frames of a merge draw them: the sizes held get their copies.
    for (int frame = 0; frame < 3; ++frame) draw();
    EXPECT_GE(renderer_->SmallCopiesKept(), 5u);
    ExpectSameWithCopiesAndOnTheFly("sparks", draw);
    // One case at a time, so that a difference names the case.
    for (const Case& c : cases)
        ExpectSameWithCopiesAndOnTheFly(c.what, [&] {
            renderer_->BeginFrame({0.2f, 0.1f, 0.3f, 1});
            renderer_->Draw({ground, {}, {360, 640}, {720, 1280}});
            renderer_->SetClip(c.clip);
            for (int k = 0; k < 3; ++k) renderer_->Draw(c.quad);
            renderer_->SetClip({});
            renderer_->EndFrame();
        });
}

TEST_F(CulledFrames, AMergeOnARealBoardFromKeptCopiesLooksAsScaledOnTheFly) {
    for (const int level : {300, 1000}) {
        SCOPED_TRACE("level " + std::to_string(level));
        GameLogic* logic = bench::ShowLevel(*engine_, level);
        ASSERT_NE(logic, nullptr);
        for (int f = 0; f < 4; ++f) engine_->Step(1.0f / 60);
        ASSERT_TRUE(bench::BurstTriple(*logic, 0));
        for (int f = 0; f < 12; ++f) {
            engine_->Step(1.0f / 60);
            if (f % 3 == 2) ExpectSameWithCopiesAndOnTheFly("merge frame " + std::to_string(f), [&] { Draw(); });
        }
        EXPECT_GT(renderer_->SmallCopiesKept(), 0u);
    }
}

// Taps and merges on real boards change the board and the box, which lie in the kept
// layers: each new layer is drawn over the shorter one kept or again where its calls
// changed, and every frame shown is the frame drawn call by call, without planning.
TEST_F(CulledFrames, FramesOfPlayOverKeptLayersLookAsDrawnCallByCall) {
    const platform::SdlRenderer::LayerCounts before = renderer_->LayersDrawn();
    for (const int level : {300, 1000}) {
        SCOPED_TRACE("level " + std::to_string(level));
        GameLogic* logic = bench::ShowLevel(*engine_, level);
        ASSERT_NE(logic, nullptr);
        bench::Player player(*engine_);
        const uint64_t partsBefore = renderer_->LayersDrawn().parts;
        const size_t tilesBefore = logic->tileList.size();
        for (int frame = 0; frame < 200; ++frame) {
            if (frame % 20 == 0 && !player.Tap(*logic)) break;
            engine_->Step(1.0f / 60);
            // Every third frame, so that the frames between come from the screen and the
            // layers kept as the game keeps them.
            if (frame % 3 != 0) continue;
            platform::Image shown, whole;
            ASSERT_TRUE(renderer_->ReadPixels(shown));
            renderer_->SetCulling(false);
            Draw();
            ASSERT_TRUE(renderer_->ReadPixels(whole));
            renderer_->SetCulling(true);
            ASSERT_EQ(shown.pixels.size(), whole.pixels.size());
            long differ = 0;
            for (size_t i = 0; i < shown.pixels.size(); ++i) differ += shown.pixels[i] != whole.pixels[i];
            ASSERT_EQ(differ, 0) << "frame " << frame << ": " << differ << " bytes differ";
        }
        EXPECT_LT(logic->tileList.size(), tilesBefore) << "tiles were taken";
        EXPECT_GT(renderer_->LayersDrawn().parts, partsBefore) << "a kept layer was drawn again in a part";
    }
    EXPECT_GT(renderer_->LayersDrawn().over, before.over) << "a new layer was drawn over the shorter one kept";
}

}  // namespace
