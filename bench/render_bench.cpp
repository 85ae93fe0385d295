// One frame drawn by SDL's software renderer (SDL_VIDEODRIVER=dummy) at 720 x 1280: the
// game screen with a level-300 board (and the largest level-1000 board the generator makes,
// about 550 tiles), its
// background and the HUD, beside the same renderer
// drawing the background alone, and the game screen with a triple's pops and sparks in
// flight. Goal: under 4 ms on the largest board. Drawing a texture at a size other than
// its own costs the software renderer about twice as much, so each figure also counts the
// quads drawn and how many of them were scaled on the fly; frames of play count those drawn
// only where the screen changed ("partial"), and the last of them must equal the same
// frame drawn whole.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "GamePlay.h"
#include "MergeBursts.h"
#include "platform/pictures/PngFile.h"
#include "platform/pictures/RenderSystem.h"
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
        layerCopied = partial = false;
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
    bool BeginLayer(platform::Color clear, int slot) override { return inner_.BeginLayer(clear, slot); }
    void EndLayer() override { inner_.EndLayer(); }
    bool DrawLayer(int slot) override {
        const bool drawn = inner_.DrawLayer(slot);
        layerCopied = layerCopied || drawn;
        return drawn;
    }
    bool BeginLayerPart(int slot, platform::Rect dirty, platform::Color clear) override {
        return inner_.BeginLayerPart(slot, dirty, clear);
    }
    bool BeginPartialFrame(platform::Rect dirty, platform::Color clear) override {
        quads = scaled = 0;
        layerCopied = false;
        partial = inner_.BeginPartialFrame(dirty, clear);
        if (partial) ++partialFrames;
        return partial;
    }
    bool ClipsExactly(const platform::DrawQuad& quad) const override { return inner_.ClipsExactly(quad); }
    uint64_t FramesFinished() const override { return inner_.FramesFinished(); }

    int quads = 0;
    int scaled = 0;
    bool layerCopied = false;  // the frame began with the kept layer instead of its quads
    bool partial = false;      // the frame drew only the part of the screen that changed
    long partialFrames = 0;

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

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

enum class Frames {
    Background,  // the background alone, redrawn
    Hud,         // the game screen at rest, redrawn as the frame loop draws (a kept layer)
    EveryQuad,   // the same picture with every quad drawn (no layer: a frame that changed low down)
    Sparks,      // a triple's pops and sparks in flight, redrawn
    Play,        // whole frames of play: a tap every third of a second, tiles flying
};

void DrawFrames(benchmark::State& state, const char* name, Frames frames) {
    bench::QuietLog();
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tilestack-render-bench";
    std::filesystem::remove_all(folder);
    {
        CountingBackend backend;
        platform::Engine engine(backend, platform::EngineOptions{TILESTACK_SOURCE_ASSETS, folder});
        AppConst::ResetToDefaults();
        const int level = static_cast<int>(state.range(0));
        GameLogic* logic = bench::ShowLevel(engine, level);
        auto deal = [&] {
            if (level >= 1000) bench::DealLargestBoard(engine, *logic, level);
            else bench::Deal(engine, *logic, level);
        };
        if (level >= 1000) deal();
        if (frames == Frames::Background) {
            // Tiles are roots of their own, not children of the board.
            for (TileInfo* tile : logic->tileList) tile->gameObject().SetActive(false);
            for (const char* root : {"Board", "UI", "guideFinger2"})
                if (platform::GameObject* o = engine.scenes().FindRoot(root)) o->SetActive(false);
        }
        engine.Step(1.0f / 60);
        if (frames == Frames::Sparks && bench::BurstTriple(*logic, 0))
            for (int f = 0; f < 8; ++f) engine.Step(1.0f / 60);  // the sparks spread, the pops swell
        engine.Render();  // textures are made on first use; keep that out of the figure
        bench::Player player(engine);
        double slowest = 0;
        long frame = 0, over4ms = 0;
        for (auto _ : state) {
            if (frames == Frames::EveryQuad) {
                engine.rendering().Draw(backend.counting(), engine.scenes(), engine.sprites(), backend.ScreenSize());
            } else if (frames == Frames::Play) {
                if (frame++ % 20 == 0 && !player.Tap(*logic)) {
                    state.PauseTiming();
                    deal();  // the box is closing or the board is empty: a fresh board
                    state.ResumeTiming();
                }
                const double start = ThreadCpuSeconds();
                engine.Step(1.0f / 60);
                const double spent = ThreadCpuSeconds() - start;
                slowest = std::max(slowest, spent);
                if (spent > 0.004) ++over4ms;
            } else {
                engine.Render();
            }
        }
        // RENDER_BENCH_SHOTS=<folder> keeps the picture each figure was taken of, to look
        // at and to compare before and after a change to the drawing.
        if (const char* shots = std::getenv("RENDER_BENCH_SHOTS")) {
            platform::Image frameImage;
            const std::string file = std::string(name) + "-" + std::to_string(level) + ".png";
            if (engine.Screenshot(frameImage)) platform::SavePng(frameImage, std::filesystem::path(shots) / file, nullptr);
        }
        state.counters["quads"] = backend.counting().quads;
        state.counters["scaled"] = backend.counting().scaled;
        state.counters["layer"] = backend.counting().layerCopied ? 1 : 0;
        state.counters["tiles"] = static_cast<double>(logic->tileList.size());
        if (frames == Frames::Play) {
            state.counters["slowest_ms"] = slowest * 1000;
            state.counters["over_4ms"] = static_cast<double>(over4ms) / static_cast<double>(std::max(frame, 1L));
            state.counters["partial"] =
                static_cast<double>(backend.counting().partialFrames) / static_cast<double>(std::max(frame, 1L));
            // The last frame (partial or layered) must be the frame drawn quad by quad.
            platform::Image shown, whole;
            const bool read = backend.counting().ReadPixels(shown);
            engine.rendering().Draw(backend.counting(), engine.scenes(), engine.sprites(), backend.ScreenSize());
            if (read && backend.counting().ReadPixels(whole) && shown.pixels != whole.pixels)
                state.SkipWithError("the last frame of play differs from the same frame drawn whole");
        }
    }
    std::filesystem::remove_all(folder);
}

void BM_DrawBackgroundOnly(benchmark::State& state) { DrawFrames(state, "background", Frames::Background); }
void BM_DrawLevelWithHud(benchmark::State& state) { DrawFrames(state, "hud", Frames::Hud); }
void BM_DrawLevelEveryQuad(benchmark::State& state) { DrawFrames(state, "every-quad", Frames::EveryQuad); }
void BM_DrawLevelWithMergeSparks(benchmark::State& state) { DrawFrames(state, "sparks", Frames::Sparks); }
void BM_PlayFrames(benchmark::State& state) { DrawFrames(state, "play", Frames::Play); }

}  // namespace

BENCHMARK(BM_DrawBackgroundOnly)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawLevelWithHud)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawLevelEveryQuad)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawLevelWithMergeSparks)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayFrames)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
