// How long a new level takes to appear: CreateNewGame (layout, upper floors, balancing,
// the play-out deal, the level record, draw orders, faces shown) on the headless engine.
// A phone has several times less CPU than a desktop; the goal is under 1 ms at level 300.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "board/GameLogic.h"
#include "persistence/AppConst.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

void BM_CreateNewGame(benchmark::State& state) {
    // Generation talks a lot at info level; the lines still get formatted and written,
    // only not onto the terminal.
    std::FILE* quiet = std::freopen("/dev/null", "w", stderr);
    (void)quiet;
    platform::HeadlessBackend backend;
    platform::Engine engine(backend, platform::EngineOptions{TILESTACK_SOURCE_ASSETS, {}});
    engine.scenes().LoadSceneNow("LevelPrinter");
    engine.Step(0);
    platform::Random::Seed(42);
    AppConst::ResetToDefaults();
    AppConst::PlayerCompleteLevel = static_cast<int>(state.range(0));
    GameLogic* logic = GameLogic::Instance();
    logic->CreateNewGame();  // pictures are drawn on first use: keep that out of the figure
    size_t tiles = 0;
    for (auto _ : state) {
        logic->CreateNewGame();
        tiles += logic->tileList.size();
        state.PauseTiming();
        engine.scenes().FlushGraveyard();  // the frame end frees the old level's tiles
        state.ResumeTiming();
    }
    state.counters["tiles"] = benchmark::Counter(static_cast<double>(tiles) / state.iterations());
}
// The first level of a run: a fresh engine, so the face pictures are drawn on first use.
void BM_CreateNewGameCold(benchmark::State& state) {
    std::FILE* quiet = std::freopen("/dev/null", "w", stderr);
    (void)quiet;
    for (auto _ : state) {
        state.PauseTiming();
        {
            platform::HeadlessBackend backend;
            platform::Engine engine(backend, platform::EngineOptions{TILESTACK_SOURCE_ASSETS, {}});
            engine.scenes().LoadSceneNow("LevelPrinter");
            engine.Step(0);
            platform::Random::Seed(42);
            AppConst::ResetToDefaults();
            AppConst::PlayerCompleteLevel = static_cast<int>(state.range(0));
            GameLogic* logic = GameLogic::Instance();
            state.ResumeTiming();
            logic->CreateNewGame();
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateNewGameCold)->Arg(300)->Unit(benchmark::kMicrosecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_CreateNewGame)->Arg(1)->Arg(150)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
