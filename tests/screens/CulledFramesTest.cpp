// The software renderer leaves out what later pictures hide (tiles under tiles) and draws
// partly hidden pictures in the parts that show. Real boards of the game screen on SDL's
// software renderer, at rest, with tiles in flight and scaled mid-tween, with the covered
// tiles tinted and with a window fading in over the board: each frame drawn that way is,
// byte for byte, the frame drawn call by call.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../../bench/GamePlay.h"
#include "framework/BaseWindow.h"
#include "platform/core/LogCapture.h"
#include "platform/pictures/RenderSystem.h"
#include "platform/pictures/SpriteRenderer.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlRenderer.h"

namespace {

platform::SdlOptions Software() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::SdlOptions options;
    options.softwareRenderer = true;
    options.windowWidth = 720;
    options.windowHeight = 1280;
    return options;
}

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
