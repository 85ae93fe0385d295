// One frame of play on the headless engine with a level-300 board: the game's updates, the
// tap's hit test, routines and tweens, and the frame end. Goal: under 0.2 ms while tiles fly.
//   BM_FrameIdle         the same board with nothing moving: the anchor every frame pays
//   BM_FrameTilesFlying  a tap every fourth frame, so several tiles are always in the air
//                        and triples merge; a level that can go no further is dealt again
//                        outside the timing
//   BM_FrameParticlesInFlight  the idle board with a triple's pops and sparks started every
//                        twelfth frame, so about three triples' worth are always in the air
//                        (far more than play makes: a merge comes every few seconds)
//   BM_FrameIdleLargestBoard  the largest level-1000 board the generator makes (about 550
//                        tiles) with nothing moving. A headless run of 1,200 levels steps
//                        about 6.7 million frames: under 30 s wants under 4.5 us a frame
//   BM_FrameTileFlyingLargestBoard  that board tapped at the autoplay's pace, a tile every
//                        24 frames (0.4 s), so one tile is mostly in the air and triples
//                        merge now and then; a board that can go no further is dealt again
//                        outside the timing
#include <benchmark/benchmark.h>

#include <filesystem>

#include "GamePlay.h"
#include "MergeBursts.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

constexpr float kFrame = 1.0f / 60;

struct Session {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "tilestack-frame-bench";
    platform::HeadlessBackend backend;
    std::unique_ptr<platform::Engine> engine;
    GameLogic* logic = nullptr;
    int level = 300;
    explicit Session(int dealt = 300) : level(dealt) {
        bench::QuietLog();
        std::filesystem::remove_all(folder);
        engine = std::make_unique<platform::Engine>(backend, platform::EngineOptions{TILESTACK_SOURCE_ASSETS, folder});
        AppConst::ResetToDefaults();
        logic = bench::ShowLevel(*engine, level);
        if (level >= 1000) Deal();
    }
    // The same level dealt again: the largest board for level 1000, any record below.
    void Deal() {
        if (level >= 1000) bench::DealLargestBoard(*engine, *logic, level);
        else bench::Deal(*engine, *logic, level);
    }
    ~Session() {
        engine.reset();
        std::filesystem::remove_all(folder);
    }
};

void BM_FrameIdle(benchmark::State& state) {
    Session s;
    for (auto _ : state) s.engine->Step(kFrame);
    state.counters["tiles"] = static_cast<double>(s.logic->tileList.size());
}

void BM_FrameTilesFlying(benchmark::State& state) {
    Session s;
    bench::Player player(*s.engine);
    long frame = 0, taps = 0, deals = 0;
    for (auto _ : state) {
        if (frame++ % 4 == 0) {
            if (player.Tap(*s.logic)) {
                ++taps;
            } else {
                state.PauseTiming();
                for (int settle = 0; settle < 90; ++settle) s.engine->Step(kFrame);  // flights land
                bench::Deal(*s.engine, *s.logic, 300);
                ++deals;
                state.ResumeTiming();
            }
        }
        s.engine->Step(kFrame);
    }
    state.counters["taps"] = static_cast<double>(taps);
    state.counters["deals"] = static_cast<double>(deals);
}

void BM_FrameParticlesInFlight(benchmark::State& state) {
    Session s;
    long frame = 0;
    size_t first = 0;
    for (auto _ : state) {
        if (frame++ % 12 == 0 && bench::BurstTriple(*s.logic, first)) first += 3;
        s.engine->Step(kFrame);
    }
    state.counters["sparks"] = static_cast<double>(3 * 36 / 12 * MergeEffects::kSparksPerTile);
}

void BM_FrameIdleLargestBoard(benchmark::State& state) {
    Session s(1000);
    for (auto _ : state) s.engine->Step(kFrame);
    state.counters["tiles"] = static_cast<double>(s.logic->tileList.size());
}

void BM_FrameTileFlyingLargestBoard(benchmark::State& state) {
    Session s(1000);
    const double tiles = static_cast<double>(s.logic->tileList.size());
    bench::Player player(*s.engine);
    long frame = 0, taps = 0, deals = 0;
    for (auto _ : state) {
        if (frame++ % 24 == 0) {
            if (player.Tap(*s.logic)) {
                ++taps;
            } else {
                state.PauseTiming();
                for (int settle = 0; settle < 90; ++settle) s.engine->Step(kFrame);  // flights land
                s.Deal();
                ++deals;
                state.ResumeTiming();
            }
        }
        s.engine->Step(kFrame);
    }
    state.counters["tiles"] = tiles;
    state.counters["taps"] = static_cast<double>(taps);
    state.counters["deals"] = static_cast<double>(deals);
}

}  // namespace

BENCHMARK(BM_FrameIdle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameTilesFlying)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_FrameParticlesInFlight)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_FrameIdleLargestBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameTileFlyingLargestBoard)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

BENCHMARK_MAIN();
