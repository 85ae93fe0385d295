/*
 * Edits a layout record in memory: its cells, its rule and the floor counts. EditedList picks the
 * list that ToggleCell changes, and the rule and floor steps keep editFloor in line with the kind
 * of record.
 */
#include "editor/LayoutDraft.h"

#include <algorithm>

std::vector<ArrayInfo>& LayoutDraft::EditedList() {
    // Without the special flag floor 1 is edited, whatever editFloor holds.
    switch (record.isSpecial ? editFloor : 1) {
        case 2: return record.secondFloorTileList;
        case 3: return record.thirdFloorTileList;
        case 4: return record.fourthFloorTileList;
        default: return record.firstFloorTileList;
    }
}

void LayoutDraft::ToggleCell(int row, int column) {
    std::vector<ArrayInfo>& list = EditedList();
    const auto at = std::find_if(list.begin(), list.end(), [&](const ArrayInfo& c) { return c.i == row && c.j == column; });
    // Clearing a cell and setting it again moves it to the end of the list.
    if (at != list.end()) list.erase(at);
    else list.emplace_back(row, column);
}

void LayoutDraft::NextRule() {
    if (record.isSpecial) {
        // Leaving the special layout keeps the lists of floors 2 to 4, so they are there again
        // when the cycle returns to it.
        record.isSpecial = false;
        record.createTileType = CreateTileType::fourPointInCorner;
        editFloor = 1;
    } else if (static_cast<int>(record.createTileType) + 1 < kRules) {
        record.createTileType = static_cast<CreateTileType>(static_cast<int>(record.createTileType) + 1);
    } else {
        record.isSpecial = true;
        record.createTileType = CreateTileType::fourPointInCorner;
    }
    // The authoring label says how many floors the record is meant for.
    record.floor = record.isSpecial ? kSpecialFloors : 0;
}

// The remainder wraps the count: 1 % 4 + 1 is 2, and 4 % 4 + 1 is 1.
void LayoutDraft::NextEditFloor() { editFloor = record.isSpecial ? editFloor % kSpecialFloors + 1 : 1; }

void LayoutDraft::AddFloors(int delta) { floors = std::clamp(floors + delta, kFewestFloors, kMostFloors); }

void LayoutDraft::Clear() {
    record.firstFloorTileList.clear();
    record.secondFloorTileList.clear();
    record.thirdFloorTileList.clear();
    record.fourthFloorTileList.clear();
    editFloor = 1;
}

std::string LayoutDraft::RuleName() const {
    if (record.isSpecial) return "own floors";
    static constexpr const char* kNames[kRules] = {"4 corners", "4 around", "3 corners", "3 around", "2 corners", "2 around"};
    const int rule = static_cast<int>(record.createTileType);
    // A rule value outside the table is shown by its number instead of indexing past the names.
    return rule >= 0 && rule < kRules ? kNames[rule] : "rule " + std::to_string(rule);
}
