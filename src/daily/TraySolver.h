#pragma once
// An exact solver for one dealt board: can every tile be taken, with the tray never filling?
// It sees the board as the rules do: a tile is free once every tile that covers it is gone,
// and the tray's contents follow from what was taken (a face's count in the tray is the
// number of its tiles taken, modulo three, since every third one merges). So a state is just
// the set of tiles taken, and a failed state is remembered so it is never searched twice.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace daily {

struct SolverTile {
    int face = 0;                 // tiles match when their faces are equal
    std::vector<int> coveredBy;   // indices of the tiles that must be gone before this one
};

enum class SolveResult { Solved, Unsolvable, Unknown };

struct SolveOutcome {
    SolveResult result = SolveResult::Unknown;
    std::vector<int> order;       // the tiles in a clearing order, when solved
    std::size_t statesSearched = 0;
};

// Searches depth-first, the moves that finish a triple first; gives up with Unknown after
// maxStates states, so a caller can bound the time a proof may take.
SolveOutcome SolveBoard(const std::vector<SolverTile>& tiles, int traySlots,
                        std::size_t maxStates = 400000);

// Replays an order by the rules: every tile taken once, each free when taken, the tray
// never full. The solver's answer is checked with it, and tests use it on their own orders.
bool IsClearingOrder(const std::vector<SolverTile>& tiles, int traySlots,
                     const std::vector<int>& order);

}  // namespace daily
