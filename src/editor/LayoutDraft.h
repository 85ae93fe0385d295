#pragma once
// The layout record being made in the layout editor, with what the editor's controls
// change: a cell of the floor being edited set or cleared, the rule for the floors above
// (one of the six, or the special layout's own floors 2 to 4), the floor being edited and
// the number of floors the preview builds.
#include <string>
#include <vector>

#include "board/FirstFloorTilePos.h"

class LayoutDraft {
public:
    static constexpr int kRules = 6;          // the generation rules; one more step is "special"
    static constexpr int kSpecialFloors = 4;  // a special layout lists floors 1 to 4
    static constexpr int kFewestFloors = 2, kMostFloors = 7;

    FirstFloorTilePos record;
    int floors = 3;     // what the preview builds: level 61's count
    int editFloor = 1;  // 1, or up to 4 for a special layout

    // Sets the cell on the floor being edited, or clears it when it is set; the order of
    // the list is the order the cells were set in, as generation reads it.
    void ToggleCell(int row, int column);
    // The six rules in turn, then the special layout's own floors, then the first rule.
    void NextRule();
    // Floors 1 to 4 in turn for a special layout; a generated one has only floor 1 to edit.
    void NextEditFloor();
    void AddFloors(int delta);
    // Empties every floor.
    void Clear();

    std::vector<ArrayInfo>& EditedList();
    // "2 around", "4 corners", ... or "own floors" for a special layout.
    std::string RuleName() const;
};
