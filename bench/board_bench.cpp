// How long a new level takes to appear: CreateNewGame (layout, upper floors, balancing,
// the play-out deal, the level record, draw orders, faces shown) on the headless engine.
// A phone has several times less CPU than a desktop; the goal is under 1 ms at level 300.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "board/GameLogic.h"
#include "persistence/AppConst.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

// The level printer scene on a fresh headless engine, with the progress at `level`: a
// game controller ready to deal (its start has checked the authored faces, which draws
// their pictures).
struct Dealer {
    platform::HeadlessBackend backend;
    platform::Engine engine{backend, platform::EngineOptions{TILESTACK_SOURCE_ASSETS, {}}};
    GameLogic* logic = nullptr;
    explicit Dealer(int level, bool start = true) {
        if (start) Start(level);
    }
    // The scene is built and its first frame starts the game controller: layouts and faces
    // read, every face picture drawn (the authored-data check asks for each), records read.
    void Start(int level) {
        AppConst::ResetToDefaults();
        AppConst::PlayerCompleteLevel = level;
        engine.scenes().LoadSceneNow("LevelPrinter");
        engine.Step(0);
        platform::Random::Seed(42);
        AppConst::ResetToDefaults();
        AppConst::PlayerCompleteLevel = level;
        logic = GameLogic::Instance();
    }
};

double Max(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Generation talks a lot at info level; the lines still get formatted and written, only
// not onto the terminal.
void Quiet() {
    std::FILE* quiet = std::freopen("/dev/null", "w", stderr);
    (void)quiet;
}

void BM_CreateNewGame(benchmark::State& state) {
    Quiet();
    Dealer dealer(static_cast<int>(state.range(0)));
    GameLogic* logic = dealer.logic;
    logic->CreateNewGame();  // pictures are drawn on first use: keep that out of the figure
    size_t tiles = 0;
    double slowest = 0;  // the slowest single deal, CPU time of this thread
    for (auto _ : state) {
        const double start = ThreadCpuSeconds();
        logic->CreateNewGame();
        slowest = std::max(slowest, ThreadCpuSeconds() - start);
        tiles += logic->tileList.size();
        state.PauseTiming();
        dealer.engine.scenes().FlushGraveyard();  // the frame end frees the old level's tiles
        state.ResumeTiming();
    }
    state.counters["tiles"] = benchmark::Counter(static_cast<double>(tiles) / state.iterations());
    state.counters["slowest_ms"] = slowest * 1000;
}

// The first level of a run: a fresh engine and game controller whose start has run (it
// checks the authored faces, which draws their pictures), so the figure holds the first
// tile objects, the first use of every list and the level record's first formatting.
void BM_CreateNewGameCold(benchmark::State& state) {
    Quiet();
    for (auto _ : state) {
        state.PauseTiming();
        {
            Dealer dealer(static_cast<int>(state.range(0)));
            state.ResumeTiming();
            dealer.logic->CreateNewGame();
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
// The first level of a run from the player's side: the scene built and started on a fresh
// engine (its face pictures drawn then, as the start checks them) and the first deal.
void BM_FirstLevelOfARun(benchmark::State& state) {
    Quiet();
    for (auto _ : state) {
        state.PauseTiming();
        {
            Dealer dealer(static_cast<int>(state.range(0)), false);
            state.ResumeTiming();
            dealer.Start(static_cast<int>(state.range(0)));
            dealer.logic->CreateNewGame();
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstLevelOfARun)->Arg(300)->Unit(benchmark::kMicrosecond)->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_CreateNewGameCold)->Arg(300)->Unit(benchmark::kMicrosecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly(true);
// "max" over the runs: the slowest single deal of all of them.
BENCHMARK(BM_CreateNewGame)->Arg(1)->Arg(150)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ComputeStatistics("max", Max)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
