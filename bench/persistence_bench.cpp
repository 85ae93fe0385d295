// The save file at the size a long-played game reaches: 300 levels of records, about 150
// tiles per layout, about 17 MB of JSON. Each measure stands beside its floor, measured in
// the same run: what the cipher, Base64 and the disk cost on the same bytes, which no
// save or load can go below.
//   BM_PeriodicSaveFrame      the frame that saves: fingerprint every record, format the
//                             one that changed, hand the pieces to the writer thread
//   BM_PeriodicSaveWhole      the same save until its file is on disk (writer included)
//   BM_SaveFloor              AES-256-ECB + Base64 of the document + a plain write
//   BM_SaveAllAtOnce          formatting everything and writing it in the frame
//   BM_LoadAtStart            the read at start: file to level records
//   BM_LoadFloor              read + Base64 decode + AES decrypt
#include <benchmark/benchmark.h>

#include <filesystem>

#include "BenchRecords.h"
#include "persistence/LevelJsonCache.h"
#include "persistence/Save.h"
#include "persistence/SaveFileWriter.h"
#include "persistence/SaveKey.h"
#include "platform/Crypto.h"
#include "platform/Files.h"
#include "platform/Json.h"

namespace {

using bench::kTilesPerLayout;
using bench::MakeRecords;

struct BenchFolder {
    std::filesystem::path path = std::filesystem::temp_directory_path() / "tilestack-persistence-bench";
    BenchFolder() {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path / "Save");
        platform::Files::SetDataFolder(path);
    }
    ~BenchFolder() { std::filesystem::remove_all(path); }
    std::string SavePath() const { return Save::SaveFilePath(); }
};

std::string Document(std::vector<LevelInfoToSave>& records) {
    Save save;
    save.playerCompleteLevel = records;
    return platform::ToJson(save);
}

// The snapshot of the level in play changes between two saves: one tile left the board.
void PlayOneMove(LevelInfoToSave& level, int& step) {
    auto& remain = level.remainTileList;
    remain.erase(remain.begin() + (step % static_cast<int>(remain.size())));
    remain.push_back(level.totalTileList[static_cast<size_t>(step % kTilesPerLayout)]);
    ++step;
}

void BM_PeriodicSaveFrame(benchmark::State& state) {
    BenchFolder folder;
    auto records = MakeRecords();
    SaveFileWriter writer;
    writer.Submit(records, folder.SavePath(), SaveKey::kDefault, std::nullopt);
    writer.Wait();
    int step = 0;
    for (auto _ : state) {
        PlayOneMove(records.back(), step);
        writer.Submit(records, folder.SavePath(), SaveKey::kDefault, AppConstKeys::Capture());
        state.PauseTiming();
        writer.Wait();
        writer.TakeOutcomes();
        state.ResumeTiming();
    }
    state.counters["json_MB"] = static_cast<double>(Document(records).size()) / 1e6;
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(folder.SavePath())) / 1e6;
}

void BM_PeriodicSaveWhole(benchmark::State& state) {
    BenchFolder folder;
    auto records = MakeRecords();
    SaveFileWriter writer;
    writer.Submit(records, folder.SavePath(), SaveKey::kDefault, std::nullopt);
    writer.Wait();
    int step = 0;
    for (auto _ : state) {
        PlayOneMove(records.back(), step);
        writer.Submit(records, folder.SavePath(), SaveKey::kDefault, AppConstKeys::Capture());
        writer.Wait();
        benchmark::DoNotOptimize(writer.TakeOutcomes());
    }
}

void BM_SaveFloor(benchmark::State& state) {
    BenchFolder folder;
    auto records = MakeRecords();
    const std::string json = Document(records);
    for (auto _ : state) {
        const std::string text = platform::Crypto::Base64Encode(platform::Crypto::AesEcbEncrypt(json, SaveKey::kDefault));
        platform::Files::WriteTruncate(folder.SavePath(), text);
    }
}

void BM_SaveAllAtOnce(benchmark::State& state) {
    BenchFolder folder;
    Save save;
    save.playerCompleteLevel = MakeRecords();
    for (auto _ : state) benchmark::DoNotOptimize(save.SavePlayerData());
}

void BM_LoadAtStart(benchmark::State& state) {
    BenchFolder folder;
    Save save;
    save.playerCompleteLevel = MakeRecords();
    const std::string path = save.SavePlayerData();
    for (auto _ : state) {
        auto loaded = Save::LoadPlayerData(path);
        benchmark::DoNotOptimize(loaded->playerCompleteLevel.data());
    }
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
}

void BM_LoadFloor(benchmark::State& state) {
    BenchFolder folder;
    Save save;
    save.playerCompleteLevel = MakeRecords();
    const std::string path = save.SavePlayerData();
    for (auto _ : state) {
        const std::string json = platform::Crypto::AesEcbDecrypt(
            platform::Crypto::Base64Decode(platform::Files::ReadAll(path)), SaveKey::kDefault);
        benchmark::DoNotOptimize(json.data());
    }
}

}  // namespace

BENCHMARK(BM_PeriodicSaveFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PeriodicSaveWhole)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveAllAtOnce)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadAtStart)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
