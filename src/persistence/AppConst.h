#pragma once
// The player's progress and switches, held in memory for the whole run: coins, prop counts,
// the newest level, the countdown, sound and music, the background, the tutorial flags and
// the path of the save file. Every value is stored under "AppConst." + its name; the
// launch reads them and the periodic save writes them back. Until the launch has read them
// every value is zero or empty.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Random.h"

class AppConst {
public:
    static inline int32_t IsFirstLoginGame = 0;
    static inline int32_t IsGuide = 0;
    static inline int32_t IsNewGame = 0;
    static inline int32_t TotalCurrencyCount = 0;
    static inline int32_t PlayerCompleteLevel = 0;
    static inline int32_t VibrateStatus = 0;
    static inline int32_t SoundStatus = 0;
    static inline int32_t MusicStatus = 0;
    static inline int32_t HintCount = 0;
    static inline int32_t BackstepCount = 0;
    static inline int32_t RefreshCount = 0;
    static inline float TotalLevelTime = 0;
    static inline float RemainLevelTime = 0;
    static inline std::string PlayerCompleteLevelData;
    static inline int32_t GameStar = 0;
    static inline int32_t GameBgIndex = 0;
    static inline int32_t IsFirstGuide = 0;
    static inline int32_t IsGuideHint = 0;
    static inline int32_t IsGuideBackstep = 0;
    static inline int32_t IsGuideRefresh = 0;

    // `targetCount` elements at distinct positions of the list, in random order; none (after
    // a logged error) when the list is shorter. The list itself is not changed.
    template <class T>
    static std::optional<std::vector<T>> GetRandom(const std::vector<T>& targetList, int targetCount) {
        const int n = static_cast<int>(targetList.size());
        if (n < targetCount) {
            platform::Log::Error("count is larger than list.count");
            return std::nullopt;
        }
        // One element, the commonest ask (every step of the deal): the same single draw,
        // without building the list of positions.
        if (targetCount == 1) return std::vector<T>{targetList[platform::Random::Range(0, n)]};
        std::vector<int> indices(n);
        for (int i = 0; i < n; ++i) indices[i] = i;
        std::vector<T> result;
        result.reserve(targetCount > 0 ? targetCount : 0);
        while (static_cast<int>(indices.size()) > n - targetCount) {
            const int r = platform::Random::Range(0, static_cast<int>(indices.size()));
            result.push_back(targetList[indices[r]]);
            indices.erase(indices.begin() + r);
        }
        return result;
    }

    // `count` + `amount`, held within 0 and the largest int32: coins and props saturate
    // instead of wrapping, and a count below 0 counts as 0.
    static int32_t AddCount(int32_t count, int64_t amount);
    // Stored counts below 0 (coins, props) back to 0, each with a log line; the launch
    // calls it after reading the keys.
    static void BoundCounts();

    // Every value back to what a fresh install reads (the defaults of the stored keys).
    static void ResetToDefaults();
    // Every value back to zero / empty, as before the launch has read anything.
    static void Clear();
};
