#pragma once
// What a layout record must give a player at every floor count the campaign reaches, judged
// on the boards the game's own generation builds from it: every cell on the mesh, every tile
// inside the board area between the HUD and the tile box, a board worth playing at two
// floors, a choice of tiles at the start, and no tile that shows its face from under a tile
// two floors up. The authored data's tests and the layout editor ask the same questions here.
#include <cstdint>
#include <string>
#include <vector>

#include "board/FirstFloorTilePos.h"
#include "platform/core/Math.h"

class GameLogic;
class TileInfo;

namespace LayoutCheck {

inline constexpr int kFewestFloors = 2;  // levels 1-60
inline constexpr int kMostFloors = 7;    // level 360
inline constexpr int kFewestTilesAtTwoFloors = 30;  // at ten faces, one triple of each at least
inline constexpr int kFewestUncoveredAtStart = 6;

// The board area of the 720 x 1280 design in world units (100 px each): below the HUD,
// above the tile box (its bottom is the tray's top edge).
struct Area {
    float left, right, bottom, top;
};
inline constexpr Area kBoardArea{-3.55f, 3.55f, -3.92f, 4.3f};

// A lower tile two or more floors under an upper one, within one cell of it, that is not
// held under it in the cover order: it could show its face from under the upper's edge.
struct HalfHidden {
    const TileInfo* low;
    const TileInfo* high;
};
std::vector<HalfHidden> FindHalfHidden(const std::vector<TileInfo*>& tiles);
// Tiles no tile covers.
int CountUncovered(const std::vector<TileInfo*>& tiles);
// Whether the whole body of a tile of `tileSize` centred at `centre` lies inside `area`.
bool Inside(platform::Vector3 centre, platform::Vector2 tileSize, const Area& area = kBoardArea);

// Builds only the layout of `record` at `floors` (no faces), as a new level would.
void Generate(GameLogic& logic, const FirstFloorTilePos& record, int floors);

// What is wrong with the record's lists themselves (empty first floor, a cell off the
// mesh, a cell twice on one floor), or empty. Needs no board.
std::string ShapeProblem(const FirstFloorTilePos& record, int32_t meshRows, int32_t meshColumns);
// The first reason the record cannot be played, at any floor count from 2 to 7, or empty.
// Generates on `logic`: the board it leaves is the last one built.
std::string Problem(GameLogic& logic, const FirstFloorTilePos& record);

}  // namespace LayoutCheck
