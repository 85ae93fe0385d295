// Peak memory of the game: the game scene drawn by the SDL software renderer (dummy video
// driver) with a level-300 board on screen, once with no level records (the anchor) and
// once with 300 levels of records (about 150 tiles per layout) read from the save file at
// start. Goal: under 150 MB. Each figure is the peak resident size of a child process that
// does only that, so nothing the measuring program made beforehand is counted.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "BenchRecords.h"
#include "GamePlay.h"
#include "persistence/Save.h"
#include "platform/sdl/SdlBackend.h"

namespace {

const std::filesystem::path kFolder = std::filesystem::temp_directory_path() / "tilestack-memory-bench";

// Runs `work` in a child process and returns the child's peak resident size in MB, or -1
// when it did not finish cleanly.
template <class Work>
double PeakMegabytesOf(Work work) {
    const pid_t child = fork();
    if (child == 0) {
        work();
        std::_Exit(0);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void WriteSave() {
    platform::Files::SetDataFolder(kFolder);
    Save save;
    save.playerCompleteLevel = bench::MakeRecords();
    save.SavePlayerData();
}

// The game as a player sees it: the level on screen, a few frames played and drawn.
void GameOnScreen(bool withRecords) {
    bench::QuietLog();
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::SdlBackend backend(platform::SdlOptions{true, 720, 1280});
    platform::Engine engine(backend, platform::EngineOptions{TILESTACK_SOURCE_ASSETS, kFolder});
    AppConst::ResetToDefaults();
    AppConst::PlayerCompleteLevelData = withRecords ? Save::SaveFilePath() : "";
    // The stored progress as a player with 300 levels has it: records past it are dropped.
    AppConst::PlayerCompleteLevel = bench::kLevels;
    GameLogic* logic = bench::ShowLevel(engine, 300);
    if (withRecords && logic->completeLevelList.size() < static_cast<size_t>(bench::kLevels)) std::_Exit(3);
    for (int frame = 0; frame < 30; ++frame) engine.Step(1.0f / 60);
}

void BM_PeakMemory(benchmark::State& state) {
    std::filesystem::remove_all(kFolder);
    std::filesystem::create_directories(kFolder);
    const double writer = PeakMegabytesOf(WriteSave);
    double anchor = 0, game = 0;
    for (auto _ : state) {
        anchor = PeakMegabytesOf([] { GameOnScreen(false); });
        game = PeakMegabytesOf([] { GameOnScreen(true); });
    }
    state.counters["no_records_MB"] = anchor;
    state.counters["records_300_MB"] = game;
    state.counters["save_MB"] = static_cast<double>(std::filesystem::file_size(kFolder / "Save" / "GameData.sav")) / 1e6;
    if (writer < 0 || anchor < 0 || game < 0) state.SkipWithError("a measuring child failed");
    std::filesystem::remove_all(kFolder);
}

}  // namespace

BENCHMARK(BM_PeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
