// The exact solver: small boards with a known answer, its replay check, its bound, and real
// dealt boards, where a found order must clear the board through the game's own taps.
#include "daily/TraySolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "board/BoardFixture.h"
#include "daily/DealtBoard.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Random.h"

using daily::SolverTile;
using daily::SolveResult;

namespace {
// Nine tiles in one stack, each covered by the next: the only order is from the top down,
// so the faces, read top-down, decide whether the tray ever fills.
std::vector<SolverTile> Stack(const std::vector<int>& facesTopDown) {
    const int n = static_cast<int>(facesTopDown.size());
    std::vector<SolverTile> tiles(n);
    for (int i = 0; i < n; ++i) {
        tiles[i].face = facesTopDown[n - 1 - i];  // tile 0 at the bottom
        if (i + 1 < n) tiles[i].coveredBy = {i + 1};
    }
    return tiles;
}
}  // namespace

struct StackCase {
    const char* name;
    std::vector<int> facesTopDown;
    int slots;
    SolveResult expected;
};

class SolverStack : public ::testing::TestWithParam<StackCase> {};

TEST_P(SolverStack, FollowsTheTrayRule) {
    const StackCase& c = GetParam();
    auto tiles = Stack(c.facesTopDown);
    auto out = daily::SolveBoard(tiles, c.slots);
    EXPECT_EQ(out.result, c.expected);
    if (c.expected == SolveResult::Solved) {
        EXPECT_TRUE(daily::IsClearingOrder(tiles, c.slots, out.order));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SolverStack, ::testing::Values(
    // A B C A B C A B C holds six tiles before the seventh, which finishes A's triple and
    // merges before the tray is counted; six slots are full one tile earlier.
    StackCase{"SeventhTileMergesInsteadOfFilling", {0, 1, 2, 0, 1, 2, 0, 1, 2}, 7, SolveResult::Solved},
    StackCase{"SixTilesFillSixSlots", {0, 1, 2, 0, 1, 2, 0, 1, 2}, 6, SolveResult::Unsolvable},
    StackCase{"TriplesOneByOne", {0, 0, 0, 1, 1, 1}, 3, SolveResult::Solved}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {
// The plain answer, for small boards: try every order (no memo, no move ordering), giving
// up on an order as soon as its tray is full.
bool AnyOrderClears(const std::vector<SolverTile>& tiles, int slots, std::vector<int>& order,
                    std::vector<bool>& taken) {
    if (order.size() == tiles.size()) return daily::IsClearingOrder(tiles, slots, order);
    for (int t = 0; t < static_cast<int>(tiles.size()); ++t) {
        if (taken[t]) continue;
        bool free = std::all_of(tiles[t].coveredBy.begin(), tiles[t].coveredBy.end(),
                                [&](int above) { return taken[above]; });
        if (!free) continue;
        std::map<int, int> inTray;
        for (int done : order) inTray[tiles[done].face] = (inTray[tiles[done].face] + 1) % 3;
        inTray[tiles[t].face] = (inTray[tiles[t].face] + 1) % 3;
        int held = 0;
        for (auto& [face, n] : inTray) held += n;
        if (held >= slots) continue;
        taken[t] = true;
        order.push_back(t);
        bool ok = AnyOrderClears(tiles, slots, order, taken);
        order.pop_back();
        taken[t] = false;
        if (ok) return true;
    }
    return false;
}
}  // namespace

// Random small boards: the solver agrees with trying every order, both ways.
TEST(Solver, AgreesWithTryingEveryOrder) {
    std::mt19937 rng(7);
    int solved = 0, unsolvable = 0;
    for (int round = 0; round < 300; ++round) {
        std::vector<int> faces = {0, 0, 0, 1, 1, 1, 2, 2, 2};
        std::shuffle(faces.begin(), faces.end(), rng);
        std::vector<SolverTile> tiles(faces.size());
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            tiles[i].face = faces[i];
            for (std::size_t j = i + 1; j < tiles.size(); ++j)
                if (rng() % 4 == 0) tiles[i].coveredBy.push_back(static_cast<int>(j));
        }
        const int slots = 3 + static_cast<int>(rng() % 3);
        std::vector<int> order;
        std::vector<bool> taken(tiles.size(), false);
        const bool expected = AnyOrderClears(tiles, slots, order, taken);
        auto out = daily::SolveBoard(tiles, slots);
        ASSERT_EQ(out.result, expected ? SolveResult::Solved : SolveResult::Unsolvable) << "round " << round;
        if (expected) {
            EXPECT_TRUE(daily::IsClearingOrder(tiles, slots, out.order));
            ++solved;
        } else {
            ++unsolvable;
        }
    }
    EXPECT_GT(solved, 20);  // the table must hold both kinds to mean anything
    EXPECT_GT(unsolvable, 20);
}

TEST(Solver, ReplayRefusesWhatTheRulesRefuse) {
    auto tiles = Stack({0, 0, 0});  // tile 2 on top
    EXPECT_TRUE(daily::IsClearingOrder(tiles, 7, {2, 1, 0}));
    EXPECT_FALSE(daily::IsClearingOrder(tiles, 7, {0, 1, 2})) << "a covered tile was taken";
    EXPECT_FALSE(daily::IsClearingOrder(tiles, 7, {2, 2, 1})) << "a tile was taken twice";
    EXPECT_FALSE(daily::IsClearingOrder(tiles, 7, {2, 1})) << "a tile was left";
    EXPECT_FALSE(daily::IsClearingOrder(tiles, 2, {2, 1, 0})) << "two tiles fill a two-slot tray";
}

TEST(Solver, GivesUpAtItsBoundAndRefusesBrokenBoards) {
    auto tiles = Stack({0, 1, 2, 0, 1, 2, 0, 1, 2});
    EXPECT_EQ(daily::SolveBoard(tiles, 7, 1).result, SolveResult::Unknown);
    tiles[3].coveredBy = {42};
    EXPECT_EQ(daily::SolveBoard(tiles, 7).result, SolveResult::Unsolvable);
}

class SolverOnDealtBoards : public BoardFixture {};

// Faces dealt at random over real layouts: whatever the solver proves must clear the board
// through the game's own taps, with the tray never full, so its rule model is the game's.
TEST_F(SolverOnDealtBoards, ProvenOrdersClearTheRealBoard) {
    platform::LogCapture quiet;
    int proven = 0;
    for (int level : {9, 70, 130, 190}) {
        SCOPED_TRACE("level " + std::to_string(level));
        AppConst::PlayerCompleteLevel = level;
        logic->CreateNewGame();
        std::vector<TileInfo*> tiles = logic->tileList;
        // A new deal of the same faces in random places.
        std::vector<Picture> faces;
        for (TileInfo* t : tiles) faces.push_back(t->tileSprite);
        std::shuffle(faces.begin(), faces.end(), platform::Random::Engine());
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            tiles[i]->tileSprite = faces[i];
        }
        auto board = daily::SolverBoard(tiles);
        auto out = daily::SolveBoard(board, static_cast<int>(logic->tilePosInTileBox.size()));
        if (out.result != SolveResult::Solved) continue;
        ++proven;
        for (int index : out.order) {
            TileInfo* t = tiles[index];
            ASSERT_TRUE(logic->IsEligible(t)) << "tile " << t->tileID;
            logic->TakeTile(t);
            Land();
            ASSERT_LT(logic->waitingToMergeTileList.size(), logic->tilePosInTileBox.size());
        }
        EXPECT_TRUE(logic->tileList.empty());
    }
    EXPECT_GE(proven, 2);
}
