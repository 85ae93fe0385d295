// One frame drawn by SDL's software renderer (SDL_VIDEODRIVER=dummy) at 720 x 1280: the
// game screen with a level-300 board, its background and the HUD, beside the same renderer
// drawing the background alone, and the game screen with a triple's pops and sparks in
// flight. Goal: under 8 ms. Drawing a texture at a size other than
// its own costs the software renderer about twice as much, so each figure also counts the
// quads drawn and how many of them were scaled on the fly.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "GamePlay.h"
#include "MergeBursts.h"
#include "platform/sdl/SdlBackend.h"

namespace {

// Passes every call on and counts the quads of the last frame, and those whose size on
// screen differs from their source's by more than a pixel.
class CountingRenderer : public platform::IRenderer {
public:
    explicit CountingRenderer(platform::IRenderer& inner) : inner_(inner) {}
    platform::TextureId CreateTexture(const platform::Image& image) override {
        const platform::TextureId id = inner_.CreateTexture(image);
        sizes_[id] = {static_cast<float>(image.width), static_cast<float>(image.height)};
        return id;
    }
    void UpdateTexture(platform::TextureId id, const platform::Image& image) override {
        sizes_[id] = {static_cast<float>(image.width), static_cast<float>(image.height)};
        inner_.UpdateTexture(id, image);
    }
    void DestroyTexture(platform::TextureId id) override {
        sizes_.erase(id);
        inner_.DestroyTexture(id);
    }
    void BeginFrame(platform::Color clear) override {
        quads = scaled = 0;
        inner_.BeginFrame(clear);
    }
    void Draw(const platform::DrawQuad& quad) override {
        ++quads;
        platform::Vector2 source = sizes_[quad.texture];
        if (quad.src.width > 0) source = {quad.src.width, quad.src.height};
        if (std::fabs(std::fabs(quad.size.x) - source.x) > 1 || std::fabs(std::fabs(quad.size.y) - source.y) > 1) ++scaled;
        inner_.Draw(quad);
    }
    void FillRect(platform::Rect r, platform::Color c) override { inner_.FillRect(r, c); }
    void SetClip(platform::Rect r) override { inner_.SetClip(r); }
    void EndFrame() override { inner_.EndFrame(); }
    bool ReadPixels(platform::Image& out) override { return inner_.ReadPixels(out); }
    platform::Vector2Int OutputSize() const override { return inner_.OutputSize(); }

    int quads = 0;
    int scaled = 0;

private:
    platform::IRenderer& inner_;
    std::map<platform::TextureId, platform::Vector2> sizes_;
};

class CountingBackend : public platform::IBackend {
public:
    CountingBackend() : sdl_(platform::SdlOptions{true, 720, 1280}), renderer_(*sdl_.Renderer()) {}
    std::string Name() const override { return sdl_.Name(); }
    void PollEvents(std::vector<platform::RawEvent>& out) override { sdl_.PollEvents(out); }
    platform::IRenderer* Renderer() override { return &renderer_; }
    platform::IAudioDevice& Audio() override { return sdl_.Audio(); }
    platform::IFontRasterizer& Fonts() override { return sdl_.Fonts(); }
    platform::Vector2Int ScreenSize() const override { return sdl_.ScreenSize(); }
    bool OpenURL(const std::string&) override { return false; }
    double WallSeconds() override { return sdl_.WallSeconds(); }
    CountingRenderer& counting() { return renderer_; }

private:
    platform::SdlBackend sdl_;
    CountingRenderer renderer_;
};

void DrawFrames(benchmark::State& state, bool backgroundOnly, bool particles = false) {
    bench::QuietLog();
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tilestack-render-bench";
    std::filesystem::remove_all(folder);
    {
        CountingBackend backend;
        platform::Engine engine(backend, platform::EngineOptions{TILESTACK_SOURCE_ASSETS, folder});
        AppConst::ResetToDefaults();
        GameLogic* logic = bench::ShowLevel(engine, 300);
        if (backgroundOnly) {
            // Tiles are roots of their own, not children of the board.
            for (TileInfo* tile : logic->tileList) tile->gameObject().SetActive(false);
            for (const char* root : {"Board", "UI", "guideFinger2"})
                if (platform::GameObject* o = engine.scenes().FindRoot(root)) o->SetActive(false);
        }
        engine.Step(1.0f / 60);
        if (particles && bench::BurstTriple(*logic, 0))
            for (int f = 0; f < 8; ++f) engine.Step(1.0f / 60);  // the sparks spread, the pops swell
        engine.Render();  // textures are made on first use; keep that out of the figure
        for (auto _ : state) engine.Render();
        state.counters["quads"] = backend.counting().quads;
        state.counters["scaled"] = backend.counting().scaled;
        state.counters["tiles"] = static_cast<double>(logic->tileList.size());
    }
    std::filesystem::remove_all(folder);
}

void BM_DrawBackgroundOnly(benchmark::State& state) { DrawFrames(state, true); }
void BM_DrawLevel300WithHud(benchmark::State& state) { DrawFrames(state, false); }
void BM_DrawLevel300WithMergeSparks(benchmark::State& state) { DrawFrames(state, false, true); }

}  // namespace

BENCHMARK(BM_DrawBackgroundOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawLevel300WithHud)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawLevel300WithMergeSparks)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
