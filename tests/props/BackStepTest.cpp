// Backstep: the newest pick still in the box goes back to where it was taken from; picks
// merged away are dropped on the way, hinted tiles are never undone, covers come back.
#include "platform/core/LogCapture.h"
#include "props/PropsFixture.h"

namespace {
class BackStep : public PropsFixture {};
}  // namespace

TEST_F(BackStep, AfterAMergeTheStaleEntriesAreDroppedAndTheLivingPickReturns) {
    TileInfo* a1 = Place(1, 5, 3, "A");
    TileInfo* b = Place(1, 5, 7, "B");
    TileInfo* a2 = Place(1, 5, 11, "A");
    TileInfo* a3 = Place(1, 9, 3, "A");
    Place(1, 13, 9, "C");
    ShowBoard();
    const platform::Vector3 home = b->curPos;
    Take({a1, b, a2, a3});
    Land();
    ASSERT_EQ(BoxFaces(), (std::vector<std::string>{"B"}));

    platform::LogCapture log;
    EXPECT_TRUE(logic->BackStep());
    EXPECT_TRUE(log.Has("回退成功，还可以回退步数：1"));  // a1's entry, stale, is still there
    EXPECT_TRUE(logic->waitingToMergeTileList.empty());
    EXPECT_EQ(logic->tileList.back(), b);
    EXPECT_EQ(b->curPos, home);
    Land();
    EXPECT_EQ(b->transform().position(), home);

    EXPECT_FALSE(logic->BackStep());  // the box is empty
    EXPECT_EQ(logic->curLevelTotalMove.size(), 1u);
}

TEST_F(BackStep, OnlyStaleEntriesLeftMeansNothingToUndoAndTheyAreGone) {
    TileInfo* a1 = Place(1, 5, 3, "A");
    TileInfo* a2 = Place(1, 5, 7, "A");
    TileInfo* a3 = Place(1, 5, 11, "A");
    TileInfo* b = Place(1, 9, 3, "B");
    Place(1, 13, 9, "C");
    ShowBoard();
    Take({a1, a2, a3});
    Land();
    logic->TakeTile(b);  // B's pick comes last and is living: undo it first
    EXPECT_TRUE(logic->BackStep());
    logic->FindMatchTile(nullptr, 1);  // a box tile that has no history entry
    ASSERT_FALSE(logic->waitingToMergeTileList.empty());
    EXPECT_FALSE(logic->BackStep());
    EXPECT_TRUE(logic->curLevelTotalMove.empty());
}

TEST_F(BackStep, TheBoxClosesUpBehindTheReturningTile) {
    TileInfo* a1 = Place(1, 5, 3, "A");
    TileInfo* b = Place(1, 5, 7, "B");
    TileInfo* a2 = Place(1, 5, 11, "A");
    Place(1, 13, 9, "C");
    ShowBoard();
    Take({a1, b, a2});  // box: a2 a1 b
    Land();
    EXPECT_TRUE(logic->BackStep());
    EXPECT_EQ(logic->waitingToMergeTileList, (std::vector<TileInfo*>{a1, b}));
    EXPECT_EQ(a1->curPos, logic->tilePosInTileBox[0]);
    EXPECT_EQ(b->curPos, logic->tilePosInTileBox[1]);
    Land();
    EXPECT_EQ(a1->transform().position(), logic->tilePosInTileBox[0]);
    EXPECT_EQ(a2->transform().position(), logic->tileMesh[5][11]);
}

TEST_F(BackStep, APickIsUndoneAndNotTheHintThatFollowedIt) {
    TileInfo* b1 = Place(1, 5, 3, "B");
    TileInfo* c = Place(1, 5, 7, "C");
    TileInfo* b2 = Place(1, 5, 11, "B");
    TileInfo* b3 = Place(1, 9, 3, "B");
    Place(1, 13, 9, "D");
    ShowBoard();
    Take({b1, c});
    logic->Hint();  // two more B, still flying
    ASSERT_EQ(BoxFaces(), (std::vector<std::string>{"B", "B", "B", "C"}));
    EXPECT_TRUE(logic->BackStep());
    EXPECT_TRUE(OnBoard(c));
    EXPECT_TRUE(InBox(b1));
    EXPECT_TRUE(InBox(b2));
    EXPECT_TRUE(InBox(b3));
    Land();
    EXPECT_TRUE(logic->waitingToMergeTileList.empty());
}

TEST_F(BackStep, ATileBackOnTheBoardCoversWhatItsPickHadUncovered) {
    TileInfo* below = Place(1, 5, 5, "A");
    TileInfo* top = Place(2, 5, 5, "B");
    TileInfo* beside = Place(1, 9, 9, "C");
    ShowBoard();
    ASSERT_TRUE(below->isUperFloorPlacedTile);
    logic->TakeTile(top);
    ASSERT_FALSE(below->isUperFloorPlacedTile);
    ASSERT_TRUE(below->tileSpriteObject->activeSelf());
    Land();

    EXPECT_TRUE(logic->BackStep());
    EXPECT_TRUE(below->isUperFloorPlacedTile);
    EXPECT_EQ(below->uperFloorTileList, (std::vector<int32_t>{top->tileID}));
    EXPECT_FALSE(below->tileSpriteObject->activeSelf());
    EXPECT_FALSE(beside->isUperFloorPlacedTile);
    EXPECT_FALSE(top->isUperFloorPlacedTile);
    EXPECT_EQ(top->floor, 2);
    EXPECT_EQ(top->tileMeshRow, 5);
    EXPECT_EQ(top->tileMeshColumn, 5);
}
