#pragma once
// The difficulty survey's figures: per player model, block of 60 levels and face count K,
// the win rate, the share of 3, 2 and 1-star wins, the mean tiles per level and the mean
// uncovered tiles at start; and one CSV line per level played for the plot.
#include <cstdint>
#include <string>
#include <vector>

#include "autoplay/SurveyPlayer.h"

class SurveyReport {
public:
    void Add(const SurveyLevel& level) { levels_.push_back(level); }
    const std::vector<SurveyLevel>& levels() const { return levels_; }

    // The face count of a level: 3 at the start of each block of 60, one more every 8 levels.
    static int32_t FacesOf(int32_t level);
    static const char* NameOf(SurveyModel model);

    // A Markdown table, one row per model, block and K.
    std::string Table() const;
    // "model,level,block,faces,record,tiles,uncovered,won,stars" and one line per level.
    std::string Csv() const;

    struct Cell {
        int32_t played = 0;
        int32_t won = 0;
        int32_t stars[4] = {0, 0, 0, 0};  // wins by star count
        int64_t tiles = 0;
        int64_t uncovered = 0;
    };
    // The figures of one model, block (1 for levels 1-60) and K.
    Cell Figures(SurveyModel model, int32_t block, int32_t faces) const;

private:
    std::vector<SurveyLevel> levels_;
};
