/*
 * Looks up, inserts and cleans level records in a vector ordered by levelId. Tidy establishes the
 * order and the uniqueness, Insert keeps the order, and Find relies on it for speed but not for
 * its result. Pointers from Find point into the vector, so an insertion or Tidy can invalidate
 * them.
 */
#include "persistence/LevelRecords.h"

#include <algorithm>
#include <set>
#include <utility>
#include <string>

#include "platform/core/Log.h"

namespace {
bool ByLevel(const LevelInfoToSave& a, const LevelInfoToSave& b) { return a.levelId < b.levelId; }
}  // namespace

LevelInfoToSave* LevelRecords::Find(std::vector<LevelInfoToSave>& records, int32_t levelId) {
    // as_const selects the const overload, without which this would call itself; the cast only
    // removes the const added here.
    return const_cast<LevelInfoToSave*>(Find(std::as_const(records), levelId));
}

const LevelInfoToSave* LevelRecords::Find(const std::vector<LevelInfoToSave>& records, int32_t levelId) {
    // Usually the record of level n sits at index n - 1; try there before searching.
    const int64_t index = static_cast<int64_t>(levelId) - 1;
    // The index is 64 bits wide so that subtracting 1 from the lowest levelId cannot overflow.
    if (index >= 0 && index < static_cast<int64_t>(records.size()) && records[static_cast<size_t>(index)].levelId == levelId)
        return &records[static_cast<size_t>(index)];
    // Records 5, 6, 9 asked for level 6: index 5 is past the end, and the binary search finds it
    // at index 1.
    auto at = std::lower_bound(records.begin(), records.end(), levelId,
                               [](const LevelInfoToSave& r, int32_t id) { return r.levelId < id; });
    if (at != records.end() && at->levelId == levelId) return &*at;
    // A list that lost its order (a caller appended out of turn) is still searched whole.
    for (const LevelInfoToSave& r : records)
        if (r.levelId == levelId) return &r;
    return nullptr;
}

int32_t LevelRecords::NewestLevel(const std::vector<LevelInfoToSave>& records) {
    int32_t newest = 0;
    for (const LevelInfoToSave& r : records) newest = std::max(newest, r.levelId);
    return newest;
}

void LevelRecords::Insert(std::vector<LevelInfoToSave>& records, LevelInfoToSave record) {
    // Needs a list already in order. A record of a level already present goes after the existing
    // one; duplicates are not refused here.
    auto at = std::upper_bound(records.begin(), records.end(), record, ByLevel);
    records.insert(at, std::move(record));
}

void LevelRecords::Tidy(std::vector<LevelInfoToSave>& records) {
    std::set<int32_t> seen;
    size_t below = 0;
    std::vector<LevelInfoToSave> kept;
    kept.reserve(records.size());
    // Levels 5, 0, 3, 5 become 3, 5: the 0 is counted, the second 5 is logged and dropped, and the
    // sort comes last so that "first" means first in the file.
    for (LevelInfoToSave& r : records) {
        if (r.levelId < 1) {
            ++below;
        } else if (!seen.insert(r.levelId).second) {
            platform::Log::Error("save file holds a second record of level " + std::to_string(r.levelId) +
                                 "; the first one is kept and this one is dropped");
        } else {
            kept.push_back(std::move(r));
        }
    }
    if (below)
        platform::Log::Error("save file holds " + std::to_string(below) +
                             " level record(s) with a level number below 1; they are dropped");
    std::stable_sort(kept.begin(), kept.end(), ByLevel);
    records = std::move(kept);
}
