#pragma once
// What the run started from, so the periodic save and the save at close can tell whether
// the player has changed anything yet. A purchase on the home page, a sound switch, a level
// started from the level page or a result must reach storage even when the start button
// is never used in the run; a run that changed nothing writes nothing.
#include <cstdint>
#include <utility>
#include <vector>

#include "persistence/AppConstKeys.h"
#include "persistence/LevelInfoToSave.h"

class RunChanges {
public:
    // The progress store and the records as the run starts with them.
    void Remember(const std::vector<LevelInfoToSave>& records);
    // True when a stored value or a record's level or stars differ from the start, or a
    // level is on the board. Cheap enough for the periodic save's check: no tile is read.
    bool Changed(const std::vector<LevelInfoToSave>& records, bool levelOnBoard) const;

private:
    AppConstKeys::Values keys_;
    std::vector<std::pair<int32_t, int32_t>> levels_;  // levelId, starCount
    bool remembered_ = false;
};
