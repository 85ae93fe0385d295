// The save file at the sizes a long-played game reaches: 50, 300 and 1,200 levels of
// records, about 150 tiles per layout (300 levels: about 18 MB of JSON, a 24 MB file). Each
// measure stands beside its floor, measured in the same run: what the cipher, Base64 and
// the disk cost on the same bytes in one thread, as the game did before it opened the
// file on several cores.
//   BM_PeriodicSaveFrame      the frame that saves: fingerprint every record, format the
//                             one that changed, hand the pieces to the writer thread
//   BM_FirstSaveAfterLoad     the same frame for the first save after the file was read
//                             at start (the records' texts come from the file just read)
//   BM_PeriodicSaveWhole      the same save until its file is on disk (writer included)
//   BM_SaveFloor              AES-256-ECB + Base64 of the document + a plain write
//   BM_SaveAllAtOnce          formatting everything and writing it in the frame
//   BM_LoadAtStart            the read at start: file to level records, with where their
//                             texts lie in the file kept for the first save
//   BM_LoadFloor              read + Base64 decode + AES decrypt, one thread
//   BM_Decipher               the read at start's first half: file to JSON text
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "BenchRecords.h"
#include "persistence/LevelJsonCache.h"
#include "persistence/Save.h"
#include "persistence/SaveFileWriter.h"
#include "persistence/SaveDocumentReader.h"
#include "persistence/SaveKey.h"
#include "platform/data/Base64Aes.h"
#include "platform/data/Crypto.h"
#include "platform/data/Files.h"
#include "platform/data/Json.h"

namespace {

using bench::kTilesPerLayout;
using bench::MakeRecords;

struct BenchFolder {
    std::filesystem::path path = std::filesystem::temp_directory_path() / ("tilestack-persistence-bench-" + std::to_string(::getpid()));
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

int Levels(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

// Writes a save file of `levels` records and returns its path.
std::string WriteSaveOf(int levels) {
    Save save;
    save.playerCompleteLevel = MakeRecords(levels);
    return save.SavePlayerData();
}

void BM_PeriodicSaveFrame(benchmark::State& state) {
    BenchFolder folder;
    auto records = MakeRecords(Levels(state));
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

// As the game starts: the file is read, the records' texts are kept, and a move is made
// before the first save comes.
void BM_FirstSaveAfterLoad(benchmark::State& state) {
    BenchFolder folder;
    const std::string path = WriteSaveOf(Levels(state));
    size_t rewritten = 0;
    std::unique_ptr<SaveFileWriter> writer;
    std::vector<LevelInfoToSave> records;
    int step = 0;  // runs on, so each run's move differs from what the file holds
    for (auto _ : state) {
        state.PauseTiming();
        writer.reset();
        records.clear();  // the last run's records go while the clock is stopped
        writer = std::make_unique<SaveFileWriter>();
        SaveDocument document = Save::LoadPlayerDocument(path);
        records = std::move(document.save->playerCompleteLevel);
        writer->cache().Seed(document, records.size());
        document = SaveDocument{};
        PlayOneMove(records.back(), step);
        state.ResumeTiming();
        writer->Submit(records, path, SaveKey::kDefault, AppConstKeys::Capture());
        state.PauseTiming();
        rewritten = writer->cache().LastRewritten();
        writer->Wait();
        state.ResumeTiming();
    }
    state.counters["formatted"] = static_cast<double>(rewritten);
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
    const std::string path = WriteSaveOf(Levels(state));
    for (auto _ : state) {
        SaveDocument loaded = Save::LoadPlayerDocument(path);
        benchmark::DoNotOptimize(loaded.save->playerCompleteLevel.data());
    }
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
}

void BM_LoadFloor(benchmark::State& state) {
    BenchFolder folder;
    const std::string path = WriteSaveOf(Levels(state));
    for (auto _ : state) {
        const std::string json = platform::Crypto::AesEcbDecrypt(
            platform::Crypto::Base64Decode(platform::Files::ReadAll(path)), SaveKey::kDefault);
        benchmark::DoNotOptimize(json.data());
    }
}

void BM_Decipher(benchmark::State& state) {
    BenchFolder folder;
    const std::string path = WriteSaveOf(Levels(state));
    for (auto _ : state) {
        const platform::PaddedText json = platform::Crypto::DecipherBase64AesFile(path, SaveKey::kDefault);
        benchmark::DoNotOptimize(json.data());
    }
}

}  // namespace

BENCHMARK(BM_PeriodicSaveFrame)->Arg(300)->Arg(1200)->Unit(benchmark::kMillisecond)->UseRealTime();
// Each run reads the whole file first (outside the clock), so a fixed number of runs.
BENCHMARK(BM_FirstSaveAfterLoad)->Arg(300)->Arg(1200)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PeriodicSaveWhole)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveAllAtOnce)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadAtStart)->Arg(50)->Arg(300)->Arg(1200)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadFloor)->Arg(50)->Arg(300)->Arg(1200)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Decipher)->Arg(50)->Arg(300)->Arg(1200)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
