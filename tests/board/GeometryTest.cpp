// Tile box slots, the tile mesh and the defaults of a fresh controller.
#include "board/BoardFixture.h"

using platform::Vector3;

// Checks a fresh controller's settings, then the positions worked out from them and from the tile
// sprite's size. At 100 pixels to a world unit, the two geometry tests swap in a template of known
// size before the call that measures it.
TEST_F(BoardFixture, FreshControllerHasTheDefaults) {
    EXPECT_EQ(logic->tileSettingRowCount, 10);
    EXPECT_EQ(logic->tileSettingColumnCount, 9);
    EXPECT_EQ(logic->tileBoxTotalPos, 7);
    EXPECT_EQ(logic->totalLevelCount, 300);
    EXPECT_EQ(logic->gameStar, 3);
    EXPECT_TRUE(logic->isCanCliCk);
    EXPECT_FALSE(logic->isCanSaveData);
    EXPECT_TRUE(logic->tileList.empty());
    EXPECT_TRUE(logic->waitingToMergeTileList.empty());
    EXPECT_TRUE(logic->curLevelTotalMove.empty());
}

TEST_F(BoardFixture, MeshOfTwoUnitTilesIsCentredWithTheAuthoredFactors) {
    engine.sprites().Register("big_body", platform::Image(200, 200));
    logic->tilePrefab = engine.templates().LoadFromText(
        "Prefabs/BigTile", R"({"name":"Tile","components":[{"type":"SpriteRenderer","sprite":"big_body"},{"type":"TileInfo"}]})");
    logic->tileMeshCenter = {0, 0, 0};
    logic->SetTileMeshInScene();
    // 2 x 10 + 1 = 21 rows and 2 x 9 + 1 = 19 columns, spaced half a tile (1 unit). [10][9] is the
    // centre and rows run downwards, so [0][0] lies 9 left and 10 up.
    EXPECT_EQ(logic->tileMeshRow, 21);
    EXPECT_EQ(logic->tileMeshColumn, 19);
    EXPECT_EQ(logic->tileMesh[0][0], (Vector3{-9, 10, 0}));
    EXPECT_EQ(logic->tileMesh[10][9], (Vector3{0, 0, 0}));
    EXPECT_EQ(logic->tileMesh[20][18], (Vector3{9, -10, 0}));
}

TEST_F(BoardFixture, SlotsLieOneTileWidthApartFromTheFirstSlot) {
    engine.sprites().Register("unit_body", platform::Image(100, 100));
    logic->tilePrefab = engine.templates().LoadFromText(
        "Prefabs/UnitTile", R"({"name":"Tile","components":[{"type":"SpriteRenderer","sprite":"unit_body"}]})");
    logic->tileBoxFirstTilePos->transform().localPosition = {-3, -5, 0};
    // Emptied first, so the seven slots counted below come from this InitTileBox call alone.
    logic->tilePosInTileBox.clear();
    logic->InitTileBox();
    ASSERT_EQ(logic->tilePosInTileBox.size(), 7u);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(logic->tilePosInTileBox[k], (Vector3{-3.0f + k, -5, 0}));
    EXPECT_EQ(logic->offsetInTileBox, (Vector3{1, 0, 0}));
}
