// How long the save path takes on a file of the size a long-played game reaches (~18 MB):
// records to JSON, JSON to records, and the cipher with Base64 around it.
#include <benchmark/benchmark.h>

#include "BenchRecords.h"
#include "persistence/Save.h"
#include "persistence/SaveKey.h"
#include "platform/data/Crypto.h"
#include "platform/data/Json.h"

namespace {

// The game's own records, as the save file holds them.
Save MakeSave() {
    Save save;
    save.playerCompleteLevel = bench::MakeRecords();
    return save;
}

const std::string kKey = SaveKey::kDefault;

void BM_WriteJson(benchmark::State& state) {
    Save save = MakeSave();
    for (auto _ : state) benchmark::DoNotOptimize(platform::ToJson(save));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(platform::ToJson(save).size()));
}

void BM_ReadJson(benchmark::State& state) {
    Save save = MakeSave();
    std::string json = platform::ToJson(save);
    for (auto _ : state) {
        Save back;
        platform::FromJson(json, back);
        benchmark::DoNotOptimize(back);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(json.size()));
}

void BM_EncryptAndEncode(benchmark::State& state) {
    Save save = MakeSave();
    std::string json = platform::ToJson(save);
    for (auto _ : state) benchmark::DoNotOptimize(platform::Crypto::Base64Encode(platform::Crypto::AesEcbEncrypt(json, kKey)));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(json.size()));
}

void BM_DecodeAndDecrypt(benchmark::State& state) {
    Save save = MakeSave();
    std::string text = platform::Crypto::Base64Encode(platform::Crypto::AesEcbEncrypt(platform::ToJson(save), kKey));
    for (auto _ : state) benchmark::DoNotOptimize(platform::Crypto::AesEcbDecrypt(platform::Crypto::Base64Decode(text), kKey));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

BENCHMARK(BM_WriteJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncryptAndEncode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeAndDecrypt)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
