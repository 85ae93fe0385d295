/*
 * Deals a date's board by trying its seeds in order: LayOut builds the tiles, DealFaces gives them
 * faces, Prove asks the solver for a clearing order, and the first board to pass stays on the
 * controller. The steps of a try draw from one generator, so the number and order of draws are
 * part of the result, and changing them changes the boards. They work on the controller's own tile
 * lists, so a rejected try has to be replaced or cleared.
 */
#include "daily/DailyBoard.h"

#include <algorithm>
#include <random>
#include <vector>

#include "board/GameLogic.h"
#include "daily/DailyRules.h"
#include "daily/DealtBoard.h"
#include "daily/TraySolver.h"
#include "platform/core/Log.h"

namespace daily {

namespace {

// A draw in [0, n): the engine's output modulo n. The bias is below 2^-50 for any n here,
// and unlike the standard distributions it is the same on every library.
uint32_t Below(std::mt19937_64& rng, size_t n) { return n ? static_cast<uint32_t>(rng() % n) : 0; }

// Walks from the back and swaps each place with one at or before it: four items take draws below
// 4, 3 and 2. std::shuffle would not do, as its draws may differ between libraries.
template <class T>
void Shuffle(std::vector<T>& items, std::mt19937_64& rng) {
    for (size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[Below(rng, i)]);
}

// Every face picture once, in authored order.
std::vector<std::string> AllFaces(const GameLogic& logic) {
    std::vector<std::string> all;
    for (const TileSpriteGroup& g : logic.tileSpriteConfig.tileSpriteGroups)
        for (const std::string& name : g.tileSprite)
            if (std::find(all.begin(), all.end(), name) == all.end()) all.push_back(name);
    return all;
}

// Lays out the board of one seed: a generated (never hand-made) layout record, built to
// the deepest floors.
bool LayOut(GameLogic& logic, std::mt19937_64& rng, DailyDeal& deal) {
    // Pointers into the controller's list, which must not change until the chosen record is copied
    // into selectedFirstFloor.
    std::vector<const FirstFloorTilePos*> generated;
    for (const FirstFloorTilePos& r : logic.firstFloorTilePos.allFirstFloorTilePosList)
        if (!r.isSpecial && !r.firstFloorTileList.empty()) generated.push_back(&r);
    if (generated.empty()) {
        deal.problem = "no generated layout record";
        return false;
    }
    logic.InitGameData();
    logic.selectedFirstFloor = *generated[Below(rng, generated.size())];
    logic.CreateTiles(logic.selectedFirstFloor.firstFloorTileList, 1);
    logic.CreateOtherFloorTile(DailyRules::kFloors);
    deal.layoutId = logic.selectedFirstFloor.Id;
    deal.tiles = static_cast<int32_t>(logic.tileList.size());
    deal.floors = 0;
    for (const TileInfo* t : logic.tileList) deal.floors = std::max(deal.floors, t->floor);
    return true;
}

// Deals the faces along a random clearing order, as the campaign does, but several triples
// stay open at once: the order's tray holds up to kMostHeld tiles of up to kMostOpenTriples
// faces, so taking the shown pairs first is not always right.
bool DealFaces(GameLogic& logic, std::mt19937_64& rng, DailyDeal& deal) {
    const std::vector<std::string> all = AllFaces(logic);
    const size_t triples = logic.tileList.size() / 3;
    deal.faces = DailyRules::kFewestFaces + static_cast<int32_t>(Below(rng, DailyRules::kMostFaces - DailyRules::kFewestFaces + 1));
    if (all.size() < static_cast<size_t>(deal.faces) || triples < static_cast<size_t>(deal.faces)) {
        deal.problem = "too few tiles or face pictures for " + std::to_string(deal.faces) + " faces";
        return false;
    }
    std::vector<std::string> picked = all;
    Shuffle(picked, rng);
    picked.resize(static_cast<size_t>(deal.faces));
    std::vector<std::string> tripleFaces;
    // Faces go round in turn, so their triple counts differ by at most one: 14 triples over 5
    // faces give 3, 3, 3, 3 and 2.
    for (size_t t = 0; t < triples; ++t) tripleFaces.push_back(picked[t % picked.size()]);
    Shuffle(tripleFaces, rng);

    struct Open {
        std::string face;
        int dealt;
    };
    // Triples with one or two tiles dealt. held is the sum of their dealt counts: the first and
    // second tile add 1 each, the third takes those 2 away.
    std::vector<Open> open;
    size_t nextTriple = 0;
    int held = 0;
    logic.UpdateTileWithNoUperList(nullptr);
    for (size_t k = 0; k < logic.tileList.size(); ++k) {
        if (logic.tileWithNoUperList.empty()) break;  // floors are layered: cannot happen
        const size_t at = Below(rng, logic.tileWithNoUperList.size());
        TileInfo* tile = logic.tileWithNoUperList[at];
        const bool mayOpen = nextTriple < tripleFaces.size() && static_cast<int>(open.size()) < DailyRules::kMostOpenTriples &&
                             held < DailyRules::kMostHeld;
        std::vector<size_t> mayGo;  // open triples this tile may go on
        // At the limit only a triple with two tiles dealt may go on, as its third tile frees the
        // tray. This needs kMostOpenTriples below kMostHeld: with 4 open and 6 held, some triple
        // must have two, so mayGo is not empty.
        for (size_t o = 0; o < open.size(); ++o)
            if (open[o].dealt == 2 || held < DailyRules::kMostHeld) mayGo.push_back(o);
        std::string face;
        // The chance is drawn only when both choices are open; evaluating it earlier would shift
        // the draws after it.
        if (mayOpen && (mayGo.empty() || static_cast<int>(Below(rng, 100)) < DailyRules::kOpenChance)) {
            face = tripleFaces[nextTriple++];
            open.push_back({face, 1});
            ++held;
        } else {
            const size_t o = mayGo[Below(rng, mayGo.size())];
            face = open[o].face;
            if (++open[o].dealt == 3) {
                held -= 2;
                open.erase(open.begin() + static_cast<long>(o));
            } else {
                ++held;
            }
        }
        tile->tileSprite = PictureByName(face);
        logic.tileWithNoUperList.erase(logic.tileWithNoUperList.begin() + static_cast<long>(at));
        logic.UpdateTileWithNoUperList(tile);
    }
    logic.RecoverTotalTilePlaceInfo();
    return true;
}

bool Prove(GameLogic& logic, DailyDeal& deal, uint64_t maxStates) {
    const std::vector<SolverTile> board = SolverBoard(logic.tileList);
    const SolveOutcome proof = SolveBoard(board, logic.tileBoxTotalPos, maxStates);
    deal.solverStates = proof.statesSearched;
    // A solved result is not enough: its order must also pass IsClearingOrder on the same board
    // and tray size. Running out of states returns false too, though it does not show that the
    // board cannot be cleared.
    return proof.result == SolveResult::Solved && IsClearingOrder(board, logic.tileBoxTotalPos, proof.order);
}

}  // namespace

uint64_t DailySeed(const DailyDate& date, int32_t n) {
    // splitmix64 of the day and the try: neighbouring days get unrelated seeds.
    uint64_t z = static_cast<uint64_t>(date.DayNumber()) * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(n) * 0xD1B54A32D192ED03ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

DailyDeal DealDailyBoard(GameLogic& logic, const DailyDate& date, uint64_t maxStates) {
    if (maxStates == 0) maxStates = DailyRules::kSolverStates;
    DailyDeal deal;
    if (!logic.authoredDataProblem.empty()) {
        deal.problem = logic.authoredDataProblem;
        return deal;
    }
    for (int32_t n = 0; n < DailyRules::kSeedsPerDay; ++n) {
        // A new generator for each try keeps its board independent of how much the earlier tries
        // drew.
        std::mt19937_64 rng(DailySeed(date, n));
        deal = DailyDeal{};
        deal.seedIndex = n;
        // Whether a usable record exists does not depend on the seed, so more tries cannot help.
        if (!LayOut(logic, rng, deal)) break;
        if (deal.floors < DailyRules::kFewestFloorsReached || !DealFaces(logic, rng, deal)) continue;
        if (!Prove(logic, deal, maxStates)) {
            platform::Log::Info("daily " + date.ToString() + ": seed " + std::to_string(n) + " not proven within " +
                                std::to_string(maxStates) + " states; trying the next");
            continue;
        }
        deal.dealt = true;
        logic.InitTotalTileOrder();
        logic.InitCanClickTileSprite();
        platform::Log::Info("daily " + date.ToString() + ": layout " + std::to_string(deal.layoutId) + ", " +
                            std::to_string(deal.tiles) + " tiles on " + std::to_string(deal.floors) + " floors, " +
                            std::to_string(deal.faces) + " faces, proven in " + std::to_string(deal.solverStates) + " states");
        return deal;
    }
    // Takes the last rejected board off the controller. A problem left by the last try is
    // reported; those of earlier tries were reset.
    logic.InitGameData();
    if (deal.problem.empty()) deal.problem = "no seed of the day gave a proven board";
    platform::Log::Error("daily " + date.ToString() + ": " + deal.problem);
    deal.dealt = false;
    return deal;
}

// Tiles tapped into the box have left tileList and are missing here, so call it right after the
// deal to get the whole board. The Id packs the date: 2024-03-05 becomes 20240305.
LevelInfoToSave DailyRecordOfBoard(const GameLogic& logic, const DailyDate& date) {
    LevelInfoToSave record;
    record.levelId = date.year * 10000 + date.month * 100 + date.day;
    record.starCount = -1;
    for (const TileInfo* tile : logic.tileList)
        if (tile) record.totalTileList.push_back(logic.CopyTileInfoToSaveFromGame(*tile));
    return record;
}

}  // namespace daily
