// Memory of the read at start: the game scene on the headless engine reads a save file of
// 50, 300 or 1,200 levels of records (about 150 tiles per layout), as the game does at
// start. Each figure comes from a child process that does only that: its resident size
// right after the read (what the game keeps: the records, and where their texts lie in the
// file for the first save), and its peak while reading. BM_LoadAndSaveMemory's child then
// saves once, as the periodic save does, and waits for the file: its peak is that of the
// read and the first save together. The anchor is the same child with no save file.
// Goals: under 48 MB resident after reading 300 levels, a peak under 150 MB at 1,200.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "BenchRecords.h"
#include "GamePlay.h"
#include "persistence/PeriodicSave.h"
#include "persistence/Save.h"
#include "platform/core/Memory.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

const std::filesystem::path kFolder =
    std::filesystem::temp_directory_path() / ("tilestack-load-memory-bench-" + std::to_string(::getpid()));

struct Figures {
    double residentMB = -1;
    double peakMB = -1;
};

// Starts the game scene in a child process and reports its memory once the records are read.
Figures ReadInAChild(int levels, bool thenSave) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        bench::QuietLog();
        platform::HeadlessBackend backend;
        platform::Engine engine(backend, platform::EngineOptions{TILESTACK_SOURCE_ASSETS, kFolder});
        AppConst::ResetToDefaults();
        AppConst::PlayerCompleteLevelData = levels ? Save::SaveFilePath() : "";
        AppConst::PlayerCompleteLevel = std::max(levels, 1);
        engine.scenes().LoadSceneNow("Game");
        engine.Step(1.0f / 60);
        GameLogic* logic = GameLogic::Instance();
        if (!logic || logic->completeLevelList.size() != static_cast<size_t>(levels)) std::_Exit(3);
        const double resident = static_cast<double>(platform::Memory::ResidentBytes()) / 1048576.0;
        if (thenSave) {
            logic->isCanSaveData = true;
            logic->SaveData();
            FinishPendingSaves(*logic);
        }
        if (::write(pipeFds[1], &resident, sizeof resident) != sizeof resident) std::_Exit(4);
        std::_Exit(0);
    }
    ::close(pipeFds[1]);
    Figures figures;
    double resident = -1;
    const bool got = ::read(pipeFds[0], &resident, sizeof resident) == sizeof resident;
    ::close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || !got)
        return figures;
    figures.residentMB = resident;
    figures.peakMB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    return figures;
}

void LoadMemory(benchmark::State& state, bool thenSave) {
    const int levels = static_cast<int>(state.range(0));
    std::filesystem::remove_all(kFolder);
    std::filesystem::create_directories(kFolder);
    platform::Files::SetDataFolder(kFolder);
    if (levels) {
        Save save;
        save.playerCompleteLevel = bench::MakeRecords(levels);
        save.SavePlayerData();
    }
    Figures figures;
    for (auto _ : state) figures = ReadInAChild(levels, thenSave);
    state.counters["resident_MB"] = figures.residentMB;
    state.counters["peak_MB"] = figures.peakMB;
    if (levels)
        state.counters["save_MB"] = static_cast<double>(std::filesystem::file_size(Save::SaveFilePath())) / 1e6;
    if (figures.residentMB < 0) state.SkipWithError("the measuring child failed");
    std::filesystem::remove_all(kFolder);
}

}  // namespace

void BM_LoadMemory(benchmark::State& state) { LoadMemory(state, false); }
void BM_LoadAndSaveMemory(benchmark::State& state) { LoadMemory(state, true); }

BENCHMARK(BM_LoadMemory)->Arg(0)->Arg(50)->Arg(300)->Arg(1200)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadAndSaveMemory)->Arg(300)->Arg(1200)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
