/*
 * Keeps a copy of the stored keys and of each record's level id and star count, and compares later
 * states with it position by position.
 */
#include "persistence/RunChanges.h"

void RunChanges::Remember(const std::vector<LevelInfoToSave>& records) {
    keys_ = AppConstKeys::Capture();
    levels_.clear();
    levels_.reserve(records.size());
    for (const LevelInfoToSave& r : records) levels_.emplace_back(r.levelId, r.starCount);
    remembered_ = true;
}

bool RunChanges::Changed(const std::vector<LevelInfoToSave>& records, bool levelOnBoard) const {
    // With no remembered start there is nothing to compare against, so the answer is true.
    if (!remembered_ || levelOnBoard) return true;
    if (AppConstKeys::Capture() != keys_ || records.size() != levels_.size()) return true;
    for (size_t i = 0; i < records.size(); ++i)
        if (records[i].levelId != levels_[i].first || records[i].starCount != levels_[i].second) return true;
    return false;
}
