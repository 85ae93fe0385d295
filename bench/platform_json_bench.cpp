// How long the save path takes on a file of the size a long-played game reaches (~17 MB):
// records to JSON, JSON to records, and the cipher with Base64 around it.
#include <benchmark/benchmark.h>

#include "platform/Crypto.h"
#include "platform/Json.h"

namespace {

struct BenchTile {
    int32_t tileID = 0;
    std::string tileSpriteName;
    int32_t floor = 0, tileMeshRow = 0, tileMeshColumn = 0;
    platform::Vector3 curPos, prePos;
    bool isUperFloorPlacedTile = false, isAddToTileWithNoUperList = false;
    std::vector<int32_t> uperFloorTileList;
    template <class V>
    void Reflect(V& v) {
        v("tileID", tileID);
        v("tileSpriteName", tileSpriteName);
        v("floor", floor);
        v("tileMeshRow", tileMeshRow);
        v("tileMeshColumn", tileMeshColumn);
        v("curPos", curPos);
        v("prePos", prePos);
        v("isUperFloorPlacedTile", isUperFloorPlacedTile);
        v("isAddToTileWithNoUperList", isAddToTileWithNoUperList);
        v("uperFloorTileList", uperFloorTileList);
    }
};

struct BenchLevel {
    int32_t levelId = 0, starCount = -1;
    std::vector<BenchTile> totalTileList, remainTileList;
    template <class V>
    void Reflect(V& v) {
        v("levelId", levelId);
        v("starCount", starCount);
        v("totalTileList", totalTileList);
        v("remainTileList", remainTileList);
    }
};

struct BenchSave {
    std::vector<BenchLevel> playerCompleteLevel;
    template <class V>
    void Reflect(V& v) {
        v("playerCompleteLevel", playerCompleteLevel);
    }
};

BenchSave MakeSave(int levels) {
    BenchSave save;
    for (int l = 0; l < levels; ++l) {
        BenchLevel level;
        level.levelId = l + 1;
        for (int t = 0; t < 150; ++t) {
            BenchTile tile;
            tile.tileID = t;
            tile.tileSpriteName = "fruit_" + std::to_string(t % 17);
            tile.floor = t % 5;
            tile.curPos = {t * 0.37f - 3.1f, t * -0.21f + 1.7f, -0.01f * tile.floor};
            tile.prePos = tile.curPos;
            tile.uperFloorTileList = {t + 1, t + 2};
            level.totalTileList.push_back(tile);
            if (t % 2) level.remainTileList.push_back(tile);
        }
        save.playerCompleteLevel.push_back(std::move(level));
    }
    return save;
}

const std::string kKey = "qbnmvtrhlpwzkfgdsjcyeuoaqtnvbrml";

void BM_WriteJson(benchmark::State& state) {
    BenchSave save = MakeSave(220);
    for (auto _ : state) benchmark::DoNotOptimize(platform::ToJson(save));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(platform::ToJson(save).size()));
}

void BM_ReadJson(benchmark::State& state) {
    BenchSave save = MakeSave(220);
    std::string json = platform::ToJson(save);
    for (auto _ : state) {
        BenchSave back;
        platform::FromJson(json, back);
        benchmark::DoNotOptimize(back);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(json.size()));
}

void BM_EncryptAndEncode(benchmark::State& state) {
    BenchSave save = MakeSave(220);
    std::string json = platform::ToJson(save);
    for (auto _ : state) benchmark::DoNotOptimize(platform::Crypto::Base64Encode(platform::Crypto::AesEcbEncrypt(json, kKey)));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(json.size()));
}

void BM_DecodeAndDecrypt(benchmark::State& state) {
    BenchSave save = MakeSave(220);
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
