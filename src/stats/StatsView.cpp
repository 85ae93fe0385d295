/*
 * Fills the statistics window anew each time it is enabled. Refresh takes the counters from the
 * scene's StatsRecorder and the stars from the level records in GameLogic, formats them and writes
 * them into parts looked up by name, skipping a text that is not there. Awake has to measure the
 * chart area first, because ShowBar scales the bars by that height. The two sources are separate,
 * so a block can show stars while its win rate has no result to go by.
 */
#include "stats/StatsView.h"

#include <algorithm>
#include <cstdio>

#include "board/GameLogic.h"
#include "persistence/LevelInfoToSave.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"
#include "daily/DailyStreakSource.h"
#include "stats/PlayStats.h"
#include "stats/StatsRecorder.h"

TS_REGISTER_COMPONENT(StatsView);

namespace {
// Stands in where a figure would say nothing: a rate without results, or a combo of 1 or less.
constexpr const char* kNone = "\xE2\x80\x94";
constexpr float kLowestBar = 6;  // design pixels: an empty block still shows where its bar stands
constexpr float kCountRoom = 44;

void Say(platform::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}
std::string Name(const char* stem, int k) { return stem + std::to_string(k); }
}  // namespace

void StatsView::Awake() {
    Wire(ButtonPart("closeBtn"), &StatsView::OnCloseBtnClick);
    // Without a chart part the height stays 0, and ShowBar then writes the counts but moves no
    // bar.
    if (platform::GameObject* chart = Part("chartArea")) chartHeight_ = chart->transform().size.y;
}

void StatsView::OnEnable() { Refresh(); }

void StatsView::OnCloseBtnClick() { BaseWindow::Instance()->HideWindow(kWindow); }

// Rounds down to the unit shown: 119 gives "1 min" and 3725 gives "1 h 02 min". A negative count
// reads as 0 s.
std::string StatsView::TimeText(int32_t seconds) {
    if (seconds < 60) return std::to_string(std::max(seconds, 0)) + " s";
    const int32_t minutes = seconds / 60;
    if (minutes < 60) return std::to_string(minutes) + " min";
    char text[32];
    std::snprintf(text, sizeof text, "%d h %02d min", minutes / 60, minutes % 60);
    return text;
}

std::string StatsView::RateText(int32_t won, int32_t finished) {
    if (finished <= 0) return kNone;
    // Adding 0.5 before the cast rounds to the nearest percent: 2 of 3 is 66.67, shown as 67%.
    // Wins are capped at the results, so uneven counters cannot show more than 100%.
    return std::to_string(static_cast<int>(100.0 * std::min(won, finished) / finished + 0.5)) + "%";
}

std::vector<int32_t> StatsView::StarsPerBlock(const std::vector<LevelInfoToSave>& records) {
    std::vector<int32_t> stars(kBlocksShown, 0);
    for (const LevelInfoToSave& r : records) {
        if (r.levelId < 1 || r.starCount <= 0) continue;  // never won (-1) or not a level
        // Level 300 gives 299 / 60 = block 4. Level 301 would give 5, past the end of the list,
        // and is held at 4.
        const int block = std::min((r.levelId - 1) / PlayStats::kLevelsPerBlock, kBlocksShown - 1);
        stars[block] += std::min(r.starCount, 3);
    }
    return stars;
}

void StatsView::Refresh() {
    // Used when the scene has no recorder, so the lines below need no null checks.
    const PlayStats none;
    const StatsRecorder* recorder = StatsRecorder::Find();
    const PlayStats& s = recorder ? recorder->stats() : none;
    Say(TextPart("levelsWonValue"), std::to_string(s.LevelsWon()));
    Say(TextPart("timePlayedValue"), TimeText(s.SecondsPlayed()));
    Say(TextPart("bestComboValue"), s.BestCombo() > 1 ? "\xC3\x97" + std::to_string(s.BestCombo()) : kNone);
    Say(TextPart("propsUsedValue"), "Hint " + std::to_string(s.PropsUsed(PropsType::hint)) + "  \xC2\xB7  Undo " +
                                        std::to_string(s.PropsUsed(PropsType::backstep)) + "  \xC2\xB7  Shuffle " +
                                        std::to_string(s.PropsUsed(PropsType::refresh)));
    Say(TextPart("dailyStreakValue"),
        DailyStreakSource::Text(platform::SceneManager::Current().FindObjectOfType<DailyStreakSource>()));
    for (int stars = 1; stars <= 3; ++stars) Say(TextPart(Name("winsWithStars", stars).c_str()), std::to_string(s.WinsWithStars(stars)));

    const GameLogic* logic = platform::SceneManager::Current().FindObjectOfType<GameLogic>();
    // An empty record list still gives one zero for each shown block, so the search for the
    // maximum has an element to find.
    const std::vector<int32_t> held = StarsPerBlock(logic ? logic->completeLevelList : std::vector<LevelInfoToSave>{});
    // The fullest block fills the chart, so the first blocks of play read as well as the
    // last; each bar says its count.
    const int32_t top = std::max(1, *std::max_element(held.begin(), held.end()));
    // Blocks run from 0 but part names from 1: block 0 fills "bar1", "barValue1" and "blockRate1".
    for (int block = 0; block < kBlocksShown; ++block) {
        ShowBar(block, held[block], top);
        int32_t won = s.WonInBlock(block), finished = s.FinishedInBlock(block);
        // Results past the shown blocks count in the last one, as their stars do.
        if (block == kBlocksShown - 1)
            for (int later = kBlocksShown; later < s.Blocks(); ++later) won += s.WonInBlock(later), finished += s.FinishedInBlock(later);
        Say(TextPart(Name("blockRate", block + 1).c_str()), RateText(won, finished));
    }
}

void StatsView::ShowBar(int block, int32_t stars, int32_t top) {
    Say(TextPart(Name("barValue", block + 1).c_str()), std::to_string(stars));
    platform::GameObject* bar = Part(Name("bar", block + 1).c_str());
    if (!bar || chartHeight_ <= 0) return;
    // Refresh passes a `top` of at least 1, so this cannot divide by zero. In a chart 344 high, a
    // block with half the top's stars is 0.5 * (344 - 44) = 150 high, its centre at -172 + 75 =
    // -97 and its count at -172 + 150 + 22 = 0.
    const float share = std::clamp(static_cast<float>(stars) / static_cast<float>(top), 0.0f, 1.0f);
    // The tallest bar leaves room for its count above it, inside the chart.
    const float height = std::max(kLowestBar, share * (chartHeight_ - kCountRoom));
    bar->transform().size.y = height;
    // Bars stand on the chart's floor.
    bar->transform().localPosition.y = -chartHeight_ / 2 + height / 2;
    if (platform::GameObject* value = Part(Name("barValue", block + 1).c_str()))
        value->transform().localPosition.y = -chartHeight_ / 2 + height + 22;
}
