// The hint: which board tiles it sends into the box for each state of the box, covered
// tiles included, and what it does when the board cannot complete the face.
#include "platform/pictures/SpriteRenderer.h"
#include "props/PropsFixture.h"

namespace {
class Hint : public PropsFixture {};
}  // namespace

TEST_F(Hint, APairAtTheFrontGetsTheLastMatchingTileEvenWhenCovered) {
    TileInfo* a1 = Place(1, 5, 3, "A");
    TileInfo* b = Place(1, 5, 7, "B");
    TileInfo* a2 = Place(1, 5, 11, "A");
    TileInfo* a3 = Place(1, 9, 3, "A");
    TileInfo* a4 = Place(1, 13, 3, "A");
    TileInfo* cover = Place(2, 13, 3, "C");
    Place(1, 17, 9, "D");
    ShowBoard();
    ASSERT_TRUE(a4->isUperFloorPlacedTile);
    Take({a1, b, a2});
    Land();
    ASSERT_EQ(BoxFaces(), (std::vector<std::string>{"A", "A", "B"}));
    const size_t history = logic->curLevelTotalMove.size();

    EXPECT_TRUE(logic->Hint());
    EXPECT_TRUE(InBox(a4));
    EXPECT_TRUE(OnBoard(a3));
    EXPECT_TRUE(OnBoard(cover));
    // Revealed on its way, though it still counts as covered.
    EXPECT_TRUE(a4->tileSpriteObject->activeSelf());
    EXPECT_EQ(a4->FaceRenderer()->sprite, a4->tileSprite);
    EXPECT_TRUE(a4->isUperFloorPlacedTile);
    EXPECT_EQ(BoxFaces(), (std::vector<std::string>{"A", "A", "A", "B"}));
    EXPECT_EQ(logic->curLevelTotalMove.size(), history);  // hinted tiles are no moves
    Land();
    EXPECT_EQ(BoxFaces(), (std::vector<std::string>{"B"}));
}

TEST_F(Hint, TheFirstBoxTileIsCompletedAndAPairBehindItIsLeftAlone) {
    TileInfo* b1 = Place(1, 5, 3, "B");
    TileInfo* a1 = Place(1, 5, 7, "A");
    TileInfo* a2 = Place(1, 5, 11, "A");
    TileInfo* b2 = Place(1, 9, 3, "B");
    TileInfo* a3 = Place(1, 9, 7, "A");
    TileInfo* b3 = Place(1, 9, 11, "B");
    Place(1, 17, 9, "D");
    ShowBoard();
    Take({b1, a1, a2});
    Land();
    ASSERT_EQ(BoxFaces(), (std::vector<std::string>{"B", "A", "A"}));
    logic->Hint();
    EXPECT_TRUE(InBox(b2));
    EXPECT_TRUE(InBox(b3));
    EXPECT_TRUE(OnBoard(a3));
    Land();
    EXPECT_EQ(BoxFaces(), (std::vector<std::string>{"A", "A"}));
}

TEST_F(Hint, AnEmptyBoxTakesTheTripleWhoseFirstUncoveredTileComesFirst) {
    // Uncovered in list order: A B A C A B B. B has three too, but A comes first.
    TileInfo* a1 = Place(1, 5, 3, "A");
    Place(1, 5, 7, "B");
    TileInfo* a2 = Place(1, 5, 11, "A");
    Place(1, 5, 15, "C");
    TileInfo* a3 = Place(1, 9, 3, "A");
    Place(1, 9, 7, "B");
    Place(1, 9, 11, "B");
    ShowBoard();
    logic->Hint();
    // Each goes in front of its face's group, so the box reads them backwards.
    EXPECT_EQ(logic->waitingToMergeTileList, (std::vector<TileInfo*>{a3, a2, a1}));
    EXPECT_EQ(logic->tileList.size(), 4u);
}

TEST_F(Hint, WithoutAnUncoveredTripleTheFirstUncoveredTileIsMatchedFromTheEnd) {
    TileInfo* a1 = Place(1, 5, 3, "A");
    Place(1, 5, 7, "B");
    Place(1, 5, 11, "C");
    TileInfo* a2 = Place(1, 5, 15, "A");
    TileInfo* a3 = Place(1, 9, 3, "A");
    TileInfo* a4 = Place(1, 13, 3, "A");
    Place(2, 9, 3, "B");  // covers a3
    Place(2, 13, 3, "C");  // covers a4
    ShowBoard();
    ASSERT_TRUE(a3->isUperFloorPlacedTile);
    logic->Hint();
    EXPECT_EQ(logic->waitingToMergeTileList.size(), 3u);
    EXPECT_TRUE(InBox(a1));
    // The last two A tiles in list order, both covered; a2 is passed over.
    EXPECT_TRUE(InBox(a4));
    EXPECT_TRUE(InBox(a3));
    EXPECT_TRUE(OnBoard(a2));
}

TEST_F(Hint, AFaceAlreadyCompletingInTheBoxIsNotGivenAFourthTile) {
    TileInfo* a1 = Place(1, 5, 3, "A");
    TileInfo* a2 = Place(1, 5, 7, "A");
    TileInfo* a3 = Place(1, 5, 11, "A");
    TileInfo* b = Place(1, 9, 3, "B");
    ShowBoard();
    Take({a1, a2, a3});  // the third is still flying: no merge yet, no A left on the board
    EXPECT_FALSE(logic->Hint());
    EXPECT_EQ(logic->tileList, (std::vector<TileInfo*>{b}));
    EXPECT_EQ(BoxFaces(), (std::vector<std::string>{"A", "A", "A"}));
    Land();
    EXPECT_TRUE(logic->waitingToMergeTileList.empty());
    EXPECT_EQ(logic->tileList, (std::vector<TileInfo*>{b}));
}

TEST_F(Hint, AnEmptyBoardGivesNothing) {
    EXPECT_FALSE(logic->Hint());
    EXPECT_TRUE(logic->waitingToMergeTileList.empty());
}
