// Upper floors from the six rules and from authored lists, and the balancing to a multiple
// of three.
#include "board/BoardFixture.h"
#include "platform/core/LogCapture.h"

namespace {
// Each pair gives row, then column. Neighbours stand two cells apart, so they touch without
// overlapping, and the cell (6, 5) is one cell diagonally from all four tiles.
const std::vector<ArrayInfo> kBlock = {{5, 4}, {5, 6}, {7, 4}, {7, 6}};

// Finds the floor-1 tile at a cell and returns the IDs of the tiles recorded as lying on it. A
// missing tile gives {-1}, so it can't pass for a tile with nothing above it, whose list is empty.
std::vector<int32_t> Covers(GameLogic* logic, int row, int column) {
    for (TileInfo* t : logic->tileList)
        if (t->floor == 1 && t->tileMeshRow == row && t->tileMeshColumn == column) return t->uperFloorTileList;
    return {-1};
}
}  // namespace

// Four block tiles and the one at (6, 5) make five, so balancing adds a sixth, on floor 3.
TEST_F(BoardFixture, FourPointCornerRulePutsOneTileOverTheBlockThenBalances) {
    Generate(Record(CreateTileType::fourPointInCorner, kBlock), 2);
    ASSERT_EQ(logic->tileList.size(), 6u);
    // IDs follow the order of creation and match the list index here, which is why the cover lists
    // below can name the floor-2 tile as 4.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(logic->tileList[k]->tileID, k);
    EXPECT_EQ(logic->tileList[4]->floor, 2);
    EXPECT_EQ(logic->tileList[4]->tileMeshRow, 6);
    EXPECT_EQ(logic->tileList[4]->tileMeshColumn, 5);
    EXPECT_EQ(logic->tileList[5]->floor, 3);
    EXPECT_EQ(logic->tileList[5]->tileMeshRow, 10);
    EXPECT_EQ(logic->tileList[5]->tileMeshColumn, 9);
    for (const ArrayInfo& c : kBlock) EXPECT_EQ(Covers(logic, c.i, c.j), (std::vector<int32_t>{4}));
    EXPECT_TRUE(logic->tileList[4]->uperFloorTileList.empty());  // nothing on floor 3 near it
}

// Four tiles below and five above make nine, already a multiple of three, so nothing is added for
// balance.
TEST_F(BoardFixture, TwoPointAnyRuleSpreadsAroundTheBlock) {
    Generate(Record(CreateTileType::TwoPointForAny, kBlock), 2);
    ASSERT_EQ(logic->tileList.size(), 9u);
    const std::vector<std::pair<int, int>> floor2 = {{4, 5}, {6, 3}, {6, 5}, {6, 7}, {8, 5}};
    for (size_t k = 0; k < floor2.size(); ++k) {
        EXPECT_EQ(logic->tileList[4 + k]->tileMeshRow, floor2[k].first);
        EXPECT_EQ(logic->tileList[4 + k]->tileMeshColumn, floor2[k].second);
    }
    // The tile at (5, 4) lies within one cell of (4, 5), (6, 3) and (6, 5), which have IDs 4, 5
    // and 6.
    EXPECT_EQ(Covers(logic, 5, 4), (std::vector<int32_t>{4, 5, 6}));
    EXPECT_EQ(Covers(logic, 5, 6), (std::vector<int32_t>{4, 6, 7}));
    EXPECT_EQ(Covers(logic, 7, 4), (std::vector<int32_t>{5, 6, 8}));
    EXPECT_EQ(Covers(logic, 7, 6), (std::vector<int32_t>{6, 7, 8}));
}

TEST_F(BoardFixture, ARuleWithoutSupportBuildsNothingAboveAndBalancingStillRuns) {
    // Two tiles far apart: the corner rule never finds four supports.
    Generate(Record(CreateTileType::fourPointInCorner, {{3, 3}, {15, 15}}), 5);
    ASSERT_EQ(logic->tileList.size(), 3u);
    // The balancing tile goes one floor above the highest floor that holds a tile, here floor 1,
    // however many floors were asked for.
    EXPECT_EQ(logic->tileList[2]->floor, 2);
    EXPECT_EQ(logic->tileList[2]->tileMeshColumn, 9);
}

TEST_F(BoardFixture, BalancingAddsTwoTouchingTilesForRemainderOne) {
    Generate(Record(CreateTileType::fourPointInCorner, {{3, 3}, {15, 15}, {3, 15}, {15, 3}}), 2);
    ASSERT_EQ(logic->tileList.size(), 6u);
    // Four tiles leave remainder one, so two are added. Columns 8 and 10 are two apart: side by
    // side, with no overlap.
    EXPECT_EQ(logic->tileList[4]->tileMeshColumn, 8);
    EXPECT_EQ(logic->tileList[5]->tileMeshColumn, 10);
    EXPECT_EQ(logic->tileList[4]->floor, 2);
}

TEST_F(BoardFixture, UnknownRuleLogsForEveryCellAndStillBalances) {
    platform::LogCapture log;
    FirstFloorTilePos r = Record(static_cast<CreateTileType>(9), {{5, 4}});
    Generate(r, 2);
    size_t errors = 0;
    for (const auto& line : log.Lines()) errors += line.error && line.text == "没有生成其他层！";
    // One error for each cell tried: 19 x 17 is the 21 x 19 mesh less a one-cell border.
    EXPECT_EQ(errors, 19u * 17u);
    EXPECT_EQ(logic->tileList.size(), 3u);
}

TEST_F(BoardFixture, SpecialLayoutStopsAtItsFourthFloor) {
    FirstFloorTilePos r = Record(CreateTileType::fourPointInCorner, kBlock);
    r.isSpecial = true;
    r.secondFloorTileList = {{6, 5}};
    // A single floor-2 tile could not support this under the four-corner rule, so its presence
    // shows that the authored lists are used instead.
    r.thirdFloorTileList = {{7, 5}};
    r.fourthFloorTileList = {{6, 5}};
    platform::LogCapture log;
    Generate(r, 6);
    ASSERT_EQ(logic->tileList.size(), 9u);  // 7 authored, 2 balancing on floor 5
    EXPECT_EQ(logic->tileList[6]->floor, 4);
    EXPECT_EQ(logic->tileList[7]->floor, 5);
    EXPECT_TRUE(log.Has("dfsdfd:1"));
    EXPECT_TRUE(log.Has("4"));
    // The floor-3 tile at (7,5) covers the floor-2 tile at (6,5), never floor 1.
    EXPECT_EQ(logic->tileList[4]->uperFloorTileList, (std::vector<int32_t>{5}));
}

TEST_F(BoardFixture, CoverRelationIsOneFloorUpAndOneCellAway) {
    // Three tiles need no balancing, so indexes 0 to 2 are the floor-1 tiles, each then tried with
    // one upper tile.
    Generate(Record(CreateTileType::fourPointInCorner, {{5, 5}, {9, 9}, {13, 13}}), 1);
    TileInfo* diagonal = logic->InitTile(2, 6, 6);
    logic->SetUperFloorTileList(diagonal);
    TileInfo* twoAway = logic->InitTile(2, 9, 11);
    logic->SetUperFloorTileList(twoAway);
    // Directly above (13, 13) but two floors up, so the floor gap alone must rule it out.
    TileInfo* twoUp = logic->InitTile(3, 13, 13);
    logic->SetUperFloorTileList(twoUp);
    EXPECT_EQ(logic->tileList[0]->uperFloorTileList, (std::vector<int32_t>{diagonal->tileID}));
    EXPECT_TRUE(logic->tileList[1]->uperFloorTileList.empty());
    EXPECT_TRUE(logic->tileList[2]->uperFloorTileList.empty());
    EXPECT_FALSE(logic->tileList[2]->isUperFloorPlacedTile);
}
