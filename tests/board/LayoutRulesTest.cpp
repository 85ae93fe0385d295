// What every authored layout must give a player at every floor count the campaign reaches,
// built by the game's own generation: a board worth playing at two floors, a choice of
// tiles at the start, and no tile that shows its face from under a tile two floors up.
#include "board/BoardFixture.h"
#include "board/LayoutCheck.h"
#include "platform/core/LogCapture.h"

namespace {

using LayoutCheck::kFewestTilesAtTwoFloors;
using LayoutCheck::kFewestUncoveredAtStart;

class LayoutRules : public BoardFixture {
protected:
    std::vector<LayoutCheck::HalfHidden> HalfHidden() const { return LayoutCheck::FindHalfHidden(logic->tileList); }
    int Uncovered() const { return LayoutCheck::CountUncovered(logic->tileList); }
};

TEST_F(LayoutRules, EveryRecordAtEveryFloorCountGivesAFairBoard) {
    platform::LogCapture quiet;
    const std::vector<FirstFloorTilePos> all = logic->firstFloorTilePos.allFirstFloorTilePosList;
    ASSERT_FALSE(all.empty());
    for (const FirstFloorTilePos& record : all) {
        for (int floors = 2; floors <= 7; ++floors) {
            SCOPED_TRACE("record Id " + std::to_string(record.Id) + " floors " + std::to_string(floors));
            Generate(record, floors);
            if (floors == 2) {
                EXPECT_GE(static_cast<int>(logic->tileList.size()), kFewestTilesAtTwoFloors);
            }
            EXPECT_GE(Uncovered(), kFewestUncoveredAtStart);
            for (const auto& [low, high] : HalfHidden())
                ADD_FAILURE() << "floor " << low->floor << " (" << low->tileMeshRow << ", " << low->tileMeshColumn
                              << ") lies half under floor " << high->floor << " (" << high->tileMeshRow << ", "
                              << high->tileMeshColumn << ")";
        }
    }
}

// The check itself, on boards that show each fault: a balancing tile two floors above a
// tile it does not rest on, and the same tile once a tile between them holds the lower one.
TEST_F(LayoutRules, ATileTwoFloorsUpMustRestOnWhatItHalfCovers) {
    platform::LogCapture quiet;
    // Floor 1 of two touching tiles, floor 2 on the left one only, floor 3 over the gap:
    // the right floor-1 tile stays uncovered under floor 3's half.
    logic->InitGameData();
    logic->SetUperFloorTileList(logic->InitTile(1, 10, 8));
    logic->SetUperFloorTileList(logic->InitTile(1, 10, 10));
    logic->SetUperFloorTileList(logic->InitTile(2, 10, 7));
    logic->SetUperFloorTileList(logic->InitTile(3, 10, 9));
    const auto found = HalfHidden();
    ASSERT_EQ(found.size(), 2u);  // both floor-1 tiles: the floor-2 tile is out of floor 3's reach
    EXPECT_EQ(found[0].low->tileMeshColumn, 8);
    EXPECT_EQ(found[1].low->tileMeshColumn, 10);
    EXPECT_FALSE(found[1].low->isUperFloorPlacedTile);

    // A floor-2 tile over both, under the floor-3 tile, holds them down.
    logic->InitGameData();
    logic->SetUperFloorTileList(logic->InitTile(1, 10, 8));
    logic->SetUperFloorTileList(logic->InitTile(1, 10, 10));
    logic->SetUperFloorTileList(logic->InitTile(2, 10, 9));
    logic->SetUperFloorTileList(logic->InitTile(3, 10, 9));
    EXPECT_TRUE(HalfHidden().empty());
}

}  // namespace
