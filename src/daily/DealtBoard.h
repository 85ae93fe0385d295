#pragma once
// The solver's view of the board in play: each tile's face as a number and the tiles that
// cover it, by their place in the game controller's tile list.
#include <vector>

#include "daily/TraySolver.h"

class TileInfo;

namespace daily {

std::vector<SolverTile> SolverBoard(const std::vector<TileInfo*>& tiles);

}  // namespace daily
