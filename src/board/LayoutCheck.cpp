/*
 * Judges a layout record in two stages: its authored lists alone, then a trial board for each
 * floor count, built by GameLogic's own generation and measured for size, bounds, free tiles and
 * half-hidden tiles. An empty string means a pass, and the first failure ends the run. The trials
 * replace the tiles and selectedFirstFloor of the GameLogic passed in, whose tile mesh must
 * already be set up.
 */
#include "board/LayoutCheck.h"

#include <cstdlib>
#include <map>
#include <set>

#include "board/GameLogic.h"
#include "board/TileInfo.h"
#include "platform/core/LogCapture.h"

namespace {

// The same reach as the cover rule in generation, diagonals and the same cell included: (4, 4) and
// (5, 3) are near, (4, 4) and (4, 6) are not. Floors are not compared here.
bool Near(const TileInfo& a, const TileInfo& b) {
    return std::abs(a.tileMeshRow - b.tileMeshRow) <= 1 && std::abs(a.tileMeshColumn - b.tileMeshColumn) <= 1;
}

using CoverMap = std::map<int32_t, std::vector<const TileInfo*>>;

// The tiles each tile covers, by the upper tile's ID, as generation recorded them.
CoverMap CoveredBy(const std::vector<TileInfo*>& tiles) {
    CoverMap map;
    for (const TileInfo* t : tiles)
        for (int32_t upper : t->uperFloorTileList) map[upper].push_back(t);
    return map;
}

// Tiles that stay on the board while `high` does: everything under it in the cover order.
std::set<int32_t> Beneath(const TileInfo& high, const CoverMap& coveredBy) {
    // Cover links span one floor only, so deeper tiles are found by following them down: if tile 9
    // covers 5 and 5 covers 1, the result for 9 is {5, 1}. A tile reached by two routes is queued
    // once.
    std::set<int32_t> seen;
    std::vector<int32_t> todo{high.tileID};
    while (!todo.empty()) {
        const int32_t id = todo.back();
        todo.pop_back();
        const auto it = coveredBy.find(id);
        if (it == coveredBy.end()) continue;
        for (const TileInfo* low : it->second)
            if (seen.insert(low->tileID).second) todo.push_back(low->tileID);
    }
    return seen;
}

std::string Cell(const TileInfo& t) {
    return "floor " + std::to_string(t.floor) + " (" + std::to_string(t.tileMeshRow) + ", " +
           std::to_string(t.tileMeshColumn) + ")";
}

std::string BoardProblem(const GameLogic& logic, int floors) {
    const std::string at = std::to_string(floors) + " floors: ";
    const std::vector<TileInfo*>& tiles = logic.tileList;
    const int count = static_cast<int>(tiles.size());
    // The count includes the balancing tiles: 28 laid tiles gain two and pass with 30, while 27
    // gain none and fail.
    if (floors == LayoutCheck::kFewestFloors && count < LayoutCheck::kFewestTilesAtTwoFloors)
        return at + std::to_string(count) + " tiles, want at least " + std::to_string(LayoutCheck::kFewestTilesAtTwoFloors);
    const platform::Vector2 size = logic.TileSize();
    for (const TileInfo* t : tiles)
        if (!LayoutCheck::Inside(t->curPos, size)) return at + Cell(*t) + " lies outside the board area";
    const int free = LayoutCheck::CountUncovered(tiles);
    if (free < LayoutCheck::kFewestUncoveredAtStart)
        return at + std::to_string(free) + " uncovered tiles at the start, want at least " +
               std::to_string(LayoutCheck::kFewestUncoveredAtStart);
    const auto hidden = LayoutCheck::FindHalfHidden(tiles);
    if (!hidden.empty()) return at + Cell(*hidden[0].low) + " lies half under " + Cell(*hidden[0].high);
    return {};
}

}  // namespace

namespace LayoutCheck {

std::vector<HalfHidden> FindHalfHidden(const std::vector<TileInfo*>& tiles) {
    const CoverMap coveredBy = CoveredBy(tiles);
    std::vector<HalfHidden> found;
    for (const TileInfo* high : tiles) {
        std::set<int32_t> beneath;
        bool looked = false;
        for (const TileInfo* low : tiles) {
            // One floor apart is skipped because generation links every near pair there. A tile on
            // floor 3 at (5, 5) and one on floor 1 at (4, 5) do need the check, as a link exists
            // only through a tile between them.
            if (high->floor < low->floor + 2 || !Near(*low, *high)) continue;
            if (!looked) beneath = Beneath(*high, coveredBy), looked = true;
            if (!beneath.count(low->tileID)) found.push_back({low, high});
        }
    }
    return found;
}

int CountUncovered(const std::vector<TileInfo*>& tiles) {
    int n = 0;
    for (const TileInfo* t : tiles) n += t->isUperFloorPlacedTile ? 0 : 1;
    return n;
}

bool Inside(platform::Vector3 p, platform::Vector2 tileSize, const Area& area) {
    // Absorbs float rounding, so a tile exactly on the edge passes: 0.8 wide and centred at x =
    // -3.15, its left side is at the limit of -3.55.
    constexpr float kSlack = 1e-4f;
    return p.x - tileSize.x / 2 >= area.left - kSlack && p.x + tileSize.x / 2 <= area.right + kSlack &&
           p.y - tileSize.y / 2 >= area.bottom - kSlack && p.y + tileSize.y / 2 <= area.top + kSlack;
}

// The old board must go first, since tile IDs are taken from the list's size. The record is stored
// before the upper floors are built because CreateOtherFloorTile reads its rule or lists from
// selectedFirstFloor.
void Generate(GameLogic& logic, const FirstFloorTilePos& record, int floors) {
    logic.InitGameData();
    logic.selectedFirstFloor = record;
    logic.CreateTiles(record.firstFloorTileList, 1);
    logic.CreateOtherFloorTile(floors);
}

std::string ShapeProblem(const FirstFloorTilePos& record, int32_t meshRows, int32_t meshColumns) {
    if (record.firstFloorTileList.empty()) return "the first floor has no tile";
    // All four lists are checked whatever isSpecial says, although generation reads the upper
    // three only for special records.
    const std::vector<const std::vector<ArrayInfo>*> floors = {
        &record.firstFloorTileList, &record.secondFloorTileList, &record.thirdFloorTileList, &record.fourthFloorTileList};
    for (size_t f = 0; f < floors.size(); ++f) {
        std::set<std::pair<int32_t, int32_t>> seen;
        for (const ArrayInfo& c : *floors[f]) {
            const std::string cell = "floor " + std::to_string(f + 1) + " (" + std::to_string(c.i) + ", " + std::to_string(c.j) + ")";
            if (c.i < 0 || c.i >= meshRows || c.j < 0 || c.j >= meshColumns)
                return cell + " lies outside the " + std::to_string(meshRows) + " x " + std::to_string(meshColumns) + " tile mesh";
            if (!seen.insert({c.i, c.j}).second) return cell + " is listed twice";
        }
    }
    const int rule = static_cast<int>(record.createTileType);
    // A special record never uses its rule, so any value is accepted there.
    if (!record.isSpecial && (rule < 0 || rule > 5)) return "rule " + std::to_string(rule) + " is not one of the six rules";
    return {};
}

std::string Problem(GameLogic& logic, const FirstFloorTilePos& record) {
    if (std::string shape = ShapeProblem(record, logic.tileMeshRow, logic.tileMeshColumn); !shape.empty()) return shape;
    // The trial boards are not a level: their generation lines would bury the log.
    platform::LogCapture quiet;
    // Counting upwards makes the message name the lowest floor count that fails. Each pass clears
    // the board of the one before.
    for (int floors = kFewestFloors; floors <= kMostFloors; ++floors) {
        Generate(logic, record, floors);
        if (std::string problem = BoardProblem(logic, floors); !problem.empty()) return problem;
    }
    return {};
}

}  // namespace LayoutCheck
