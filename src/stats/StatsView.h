#pragma once
// The statistics page, a window opened from the home page: levels won, the win rate of
// each block of 60 levels, wins by their stars, props used, time played, the best combo and
// the daily streaks, with a bar chart of the stars held in each block. Counters come from
// the scene's StatsRecorder; the chart's stars are the best stars of the level records, the
// same the level page shows.
#include <string>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "screens/GameWindow.h"

class PlayStats;
class LevelInfoToSave;

class StatsView : public GameWindow {
    TS_COMPONENT(StatsView)
public:
    static constexpr const char* kWindow = "StatsView";
    static constexpr int kBlocksShown = 5;  // the campaign's 300 levels; later ones join the last

    void Awake() override;
    void OnEnable() override;
    void OnCloseBtnClick();
    void OnBackKey() override { OnCloseBtnClick(); }
    void OnMainKey() override { OnCloseBtnClick(); }

    // The page's texts, for the counters given (also what the tests read).
    static std::string TimeText(int32_t seconds);
    static std::string RateText(int32_t won, int32_t finished);
    // Best stars held in each shown block, from the level records.
    static std::vector<int32_t> StarsPerBlock(const std::vector<LevelInfoToSave>& records);

private:
    void Refresh();
    void ShowBar(int block, int32_t stars, int32_t top);

    float chartHeight_ = 0;
};
