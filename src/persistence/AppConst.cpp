#include "persistence/AppConst.h"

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

void AppConst::Clear() {
    IsFirstLoginGame = IsGuide = IsNewGame = TotalCurrencyCount = PlayerCompleteLevel = 0;
    VibrateStatus = SoundStatus = MusicStatus = HintCount = BackstepCount = RefreshCount = 0;
    TotalLevelTime = RemainLevelTime = 0.0f;
    PlayerCompleteLevelData.clear();
    GameStar = GameBgIndex = IsFirstGuide = IsGuideHint = IsGuideBackstep = IsGuideRefresh = 0;
}
