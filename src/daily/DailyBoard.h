#pragma once
// Deals the daily board of a date into the game controller: the same board for every
// player and machine on that date, since everything is drawn from one generator seeded from
// the date alone (mt19937_64's output is fixed by the language standard, and the mapping to
// ranges here is our own). Each board is proven clearable by the exact solver before it is
// shown; a board the solver cannot prove within its bound gives way to the next seed of
// the same date.
#include <cstdint>
#include <string>

#include "daily/DailyDate.h"
#include "persistence/LevelInfoToSave.h"

class GameLogic;

namespace daily {

struct DailyDeal {
    bool dealt = false;
    int32_t seedIndex = 0;     // which of the date's seeds gave the board
    int32_t layoutId = 0;      // the layout record's Id
    int32_t faces = 0;         // face kinds on the board
    int32_t floors = 0;        // floors reached
    int32_t tiles = 0;
    uint64_t solverStates = 0; // states the proof took
    std::string problem;       // why no board could be dealt
};

// The seed of the date's n-th try.
uint64_t DailySeed(const DailyDate& date, int32_t n);

// Clears the controller's board and deals the date's board onto it, faces shown; records
// nothing in the campaign's level records. `maxStates` bounds each proof.
DailyDeal DealDailyBoard(GameLogic& logic, const DailyDate& date, uint64_t maxStates = 0);

// The board on the controller as a level record (levelId = YYYYMMDD), for printing.
LevelInfoToSave DailyRecordOfBoard(const GameLogic& logic, const DailyDate& date);

}  // namespace daily
