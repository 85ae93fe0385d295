/*
 * Bounds the counts among the in-memory progress values and resets the whole set at once. AddCount
 * only returns the bounded sum and leaves storing it to the caller, while BoundCounts and the two
 * bulk setters write the static fields directly.
 */
#include "persistence/AppConst.h"

#include <algorithm>
#include <limits>
#include <string>

int32_t AppConst::AddCount(int32_t count, int64_t amount) {
    // Widened before adding: 2147483647 + 1 is 2147483648 here and clamps to 2147483647, while -3
    // + 5 is taken as 0 + 5.
    const int64_t sum = static_cast<int64_t>(std::max<int32_t>(count, 0)) + amount;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
}

void AppConst::BoundCounts() {
    const std::pair<const char*, int32_t*> counts[] = {
        {"TotalCurrencyCount", &TotalCurrencyCount},
        {"HintCount", &HintCount},
        {"BackstepCount", &BackstepCount},
        {"RefreshCount", &RefreshCount},
    };
    for (const auto& [name, value] : counts) {
        if (*value >= 0) continue;
        platform::Log::Error(std::string("stored ") + name + " " + std::to_string(*value) + " is below 0; counted as 0");
        *value = 0;
    }
}

// These values repeat the defaults in the AppConstKeys table, so a changed default has to change
// in both places.
void AppConst::ResetToDefaults() {
    IsFirstLoginGame = 1;
    IsGuide = 0;
    IsNewGame = 1;
    TotalCurrencyCount = 0;
    PlayerCompleteLevel = 1;
    VibrateStatus = 1;
    SoundStatus = 1;
    MusicStatus = 1;
    HintCount = 0;
    BackstepCount = 0;
    RefreshCount = 0;
    TotalLevelTime = 0.0f;
    RemainLevelTime = 0.0f;
    PlayerCompleteLevelData.clear();
    GameStar = 0;
    GameBgIndex = 0;
    IsFirstGuide = 0;
    IsGuideHint = 0;
    IsGuideBackstep = 0;
    IsGuideRefresh = 0;
}

// Unlike the defaults, this leaves the switches and the newest level at 0, not 1.
void AppConst::Clear() {
    IsFirstLoginGame = IsGuide = IsNewGame = TotalCurrencyCount = PlayerCompleteLevel = 0;
    VibrateStatus = SoundStatus = MusicStatus = HintCount = BackstepCount = RefreshCount = 0;
    TotalLevelTime = RemainLevelTime = 0.0f;
    PlayerCompleteLevelData.clear();
    GameStar = GameBgIndex = IsFirstGuide = IsGuideHint = IsGuideBackstep = IsGuideRefresh = 0;
}
