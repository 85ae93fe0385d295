// Refresh deals the faces of the board's tiles anew among themselves; the box is left alone.
#include "platform/pictures/SpriteRenderer.h"
#include "props/PropsFixture.h"

namespace {
class Refresh : public PropsFixture {};
}  // namespace

TEST_F(Refresh, BoardFacesAreDealtAnewWithTheSameCountsAndTheBoxKeepsItsFaces) {
    NewLevel(5);
    for (int n = 0; n < 2; ++n) {
        for (TileInfo* t : logic->tileList)
            if (logic->IsEligible(t)) {
                logic->TakeTile(t);
                break;
            }
    }
    Land();
    const std::vector<TileInfo*> box = logic->waitingToMergeTileList;
    const std::vector<std::string> boxFaces = BoxFaces();
    const auto counts = FaceCounts(logic->tileList);
    std::vector<Picture> before;
    for (const TileInfo* t : logic->tileList) before.push_back(t->tileSprite);

    EXPECT_TRUE(logic->RefreshAllRemainTileImage());
    EXPECT_EQ(FaceCounts(logic->tileList), counts);
    EXPECT_EQ(logic->waitingToMergeTileList, box);
    EXPECT_EQ(BoxFaces(), boxFaces);
    size_t changed = 0;
    for (size_t i = 0; i < before.size(); ++i) changed += before[i] != logic->tileList[i]->tileSprite;
    EXPECT_GT(changed, 0u);
    for (const TileInfo* t : logic->tileList) {
        // Uncovered tiles show their new face; covered ones stay hidden until uncovered.
        EXPECT_EQ(t->tileSpriteObject->activeSelf(), !t->isUperFloorPlacedTile);
        if (!t->isUperFloorPlacedTile) {
            EXPECT_EQ(t->FaceRenderer()->sprite, t->tileSprite);
        }
    }
}

TEST_F(Refresh, WithOnlyBoxTilesLeftThereIsNothingToRefresh) {
    TileInfo* a = Place(1, 5, 3, "A");
    ShowBoard();
    logic->TakeTile(a);
    EXPECT_FALSE(logic->RefreshAllRemainTileImage());
    EXPECT_EQ(BoxFaces(), (std::vector<std::string>{"A"}));
}

// One open tile over four covered ones: shuffling only the open tiles could never change a
// face here, so every change below comes from the covered tiles taking part.
TEST_F(Refresh, CoveredTilesTakePartInTheNewDeal) {
    std::vector<TileInfo*> covered;
    for (auto [row, column] : {std::pair{5, 3}, {5, 5}, {7, 3}, {7, 5}}) covered.push_back(Place(1, row, column, "B"));
    TileInfo* open = Place(2, 6, 4, "A");
    ShowBoard();
    for (TileInfo* t : covered) ASSERT_TRUE(t->isUperFloorPlacedTile);
    ASSERT_FALSE(open->isUperFloorPlacedTile);

    platform::Random::Seed(2024);
    bool openGotB = false, coveredGotA = false;
    for (int n = 0; n < 12; ++n) {
        ASSERT_TRUE(logic->RefreshAllRemainTileImage());
        EXPECT_EQ(FaceCounts(logic->tileList), (std::map<std::string, int>{{"A", 1}, {"B", 4}}));
        openGotB |= PictureName(open->tileSprite) == "B";
        for (const TileInfo* t : covered) {
            coveredGotA |= PictureName(t->tileSprite) == "A";
            EXPECT_FALSE(t->tileSpriteObject->activeSelf()) << "a covered tile showed its new face";
        }
        EXPECT_EQ(open->FaceRenderer()->sprite, open->tileSprite);
    }
    EXPECT_TRUE(openGotB) << "the open tile never drew a face from under cover";
    EXPECT_TRUE(coveredGotA) << "the open tile's face never went under cover";
}
