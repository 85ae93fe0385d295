/*
 * Groups played levels by model, block and face count and writes them out as a Markdown table or
 * as CSV. Both are worked out on demand from the stored list: Table collects the groups that
 * occur, then has Figures scan the whole list for each. Level numbers must start at 1 for the
 * block and face arithmetic to hold.
 */
#include "autoplay/SurveyReport.h"

#include <cstdio>
#include <map>
#include <tuple>

namespace {
constexpr int32_t kLevelsPerBlock = 60;

// Levels 1 to 60 give block 1, and 61 gives (61 - 1) / 60 + 1 = 2.
int32_t BlockOf(int32_t level) { return (level - 1) / kLevelsPerBlock + 1; }

double Percent(int64_t part, int64_t whole) { return whole ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0; }
}  // namespace

// Level 9 gives 8 / 8 + 3 = 4 and level 60 gives 59 / 8 + 3 = 10; level 61 starts again at 3.
int32_t SurveyReport::FacesOf(int32_t level) { return ((level - 1) % kLevelsPerBlock) / 8 + 3; }

const char* SurveyReport::NameOf(SurveyModel model) {
    switch (model) {
        case SurveyModel::Careful: return "careful";
        case SurveyModel::CarefulWithProps: return "careful+props";
        case SurveyModel::Casual: return "casual";
    }
    return "?";
}

SurveyReport::Cell SurveyReport::Figures(SurveyModel model, int32_t block, int32_t faces) const {
    Cell c;
    for (const SurveyLevel& l : levels_) {
        if (l.model != model || BlockOf(l.level) != block || FacesOf(l.level) != faces) continue;
        ++c.played;
        c.tiles += l.tiles;
        c.uncovered += l.uncovered;
        // Losses and unfinished levels still count in played and in the tile sums; only wins reach
        // the star counts.
        if (!l.won) continue;
        ++c.won;
        if (l.stars >= 0 && l.stars <= 3) ++c.stars[l.stars];
    }
    return c;
}

std::string SurveyReport::Table() const {
    std::map<std::tuple<int, int32_t, int32_t>, bool> keys;  // model, block, K in order
    // The map serves as a sorted set: repeated groups collapse into one key and the value is never
    // read.
    for (const SurveyLevel& l : levels_) keys[{static_cast<int>(l.model), BlockOf(l.level), FacesOf(l.level)}] = true;
    std::string out =
        "| model | block | K | levels | win % | 3★ % | 2★ % | 1★ % | tiles | uncovered |\n"
        "|---|---|---|---|---|---|---|---|---|---|\n";
    for (const auto& [key, unused] : keys) {
        const auto [model, block, faces] = key;
        const Cell c = Figures(static_cast<SurveyModel>(model), block, faces);
        char row[200];
        // Star shares are of wins, not of levels played: 10 played, 5 won and 2 with three stars
        // print 50.0 and 40.0.
        std::snprintf(row, sizeof row, "| %s | %d | %d | %d | %.1f | %.1f | %.1f | %.1f | %.1f | %.1f |\n",
                      NameOf(static_cast<SurveyModel>(model)), block, faces, c.played, Percent(c.won, c.played),
                      Percent(c.stars[3], c.won), Percent(c.stars[2], c.won), Percent(c.stars[1], c.won),
                      c.played ? static_cast<double>(c.tiles) / c.played : 0.0,
                      c.played ? static_cast<double>(c.uncovered) / c.played : 0.0);
        out += row;
    }
    return out;
}

std::string SurveyReport::Csv() const {
    std::string out = "model,level,block,faces,record,tiles,uncovered,won,stars\n";
    for (const SurveyLevel& l : levels_) {
        char line[120];
        // The longest name has 13 characters and an int32_t at most 11, so a line fits the buffer.
        std::snprintf(line, sizeof line, "%s,%d,%d,%d,%d,%d,%d,%d,%d\n", NameOf(l.model), l.level, BlockOf(l.level),
                      FacesOf(l.level), l.record, l.tiles, l.uncovered, l.won ? 1 : 0, l.stars);
        out += line;
    }
    return out;
}
