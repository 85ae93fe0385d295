// Taps into the tile box: grouping by face, merging on landing, the full box, covered and
// uncovered tiles under one point, and the move history.
#include <memory>

#include "board/BoardFixture.h"
#include "board/GameTouchCtrl.h"
#include "board/RecordingFeedback.h"
#include "framework/BaseWindow.h"
#include "platform/core/LogCapture.h"

namespace {
// Sends clicks through GameTouchCtrl into the game logic and checks the lists, positions and flags
// they leave behind. Each test places its tiles, calls ShowBoard, then taps. A tap changes the
// lists and each tile's curPos at once, while merging, the full-box test and the result window
// wait for Land, so checks made before and after Land see different stages of the same move.
class Picking : public BoardFixture {
protected:
    // Hears the sounds the rules make due (the game screen plays them).
    std::unique_ptr<RecordingFeedback> heard;

    // The base set-up has to come first, since the recorder is built on logic. The logic gets a
    // raw pointer to it; heard stays the owner.
    void SetUp() override {
        BoardFixture::SetUp();
        heard = std::make_unique<RecordingFeedback>(*logic);
        logic->gameView = heard.get();
        platform::GameObject::Create("GameTouchCtrl")->AddComponent<GameTouchCtrl>();
        // A template with nothing but a name is enough for SettleShown to find the window by that
        // name.
        engine.templates().LoadFromText("Prefabs/Windows/SettleGameView", R"({"name":"SettleGameView"})");
    }
    void TearDown() override {
        // Unhooked before the base tear-down, so the logic no longer points at the recorder while
        // the board is taken apart.
        logic->gameView = nullptr;
        BoardFixture::TearDown();
    }
    // A real click on the tile's place, through the camera and the hit test.
    void Tap(const TileInfo* t) { TapAt(t->transform().position()); }
    void TapAt(platform::Vector3 world) { ClickAt(world); }
    bool SettleShown() {
        platform::GameObject* w = BaseWindow::Instance()->FindWindow("SettleGameView");
        return w && w->activeSelf();
    }
    // Compares curPos, the place a tile is bound for, not its transform, so the answer already
    // holds while the tile is in flight. 99 means no slot matches.
    size_t SlotOf(const TileInfo* t) const {
        for (size_t k = 0; k < logic->tilePosInTileBox.size(); ++k)
            if (logic->tilePosInTileBox[k] == t->curPos) return k;
        return 99;
    }
};
}  // namespace

TEST_F(Picking, AFaceAlreadyInTheBoxGoesInFrontOfItsGroup) {
    TileInfo* a1 = Place(1, 5, 3, "A");
    TileInfo* b = Place(1, 5, 7, "B");
    TileInfo* a2 = Place(1, 5, 11, "A");
    TileInfo* c = Place(1, 5, 15, "C");
    ShowBoard();
    Tap(a1);
    Tap(b);
    EXPECT_EQ(BoxFaces(), (std::vector<std::string>{"A", "B"}));
    // The box holds A, B. The second A enters at slot 0, pushing a1 to slot 1 and b to slot 2.
    Tap(a2);
    EXPECT_EQ(BoxFaces(), (std::vector<std::string>{"A", "A", "B"}));
    EXPECT_EQ(logic->waitingToMergeTileList[0], a2);
    EXPECT_EQ(SlotOf(a2), 0u);
    EXPECT_EQ(SlotOf(a1), 1u);
    EXPECT_EQ(SlotOf(b), 2u);
    // prePos keeps the mesh place the tile was tapped from.
    EXPECT_EQ(a2->prePos, logic->tileMesh[5][11]);
    // A face with no group in the box goes to the end, here slot 3.
    Tap(c);
    EXPECT_EQ(SlotOf(c), 3u);
    Land();
    EXPECT_EQ(a2->transform().position(), logic->tilePosInTileBox[0]);
}

TEST_F(Picking, ThreeEqualFacesMergeWhenTheTappedTileLands) {
    TileInfo* a1 = Place(1, 5, 3, "A");
    TileInfo* a2 = Place(1, 5, 7, "A");
    TileInfo* b = Place(1, 9, 3, "B");
    TileInfo* a3 = Place(1, 5, 11, "A");
    Place(1, 13, 9, "C");  // keeps the board from emptying
    ShowBoard();
    Tap(a1);
    Tap(a2);
    Tap(b);
    // A Ref tests false once its tile is destroyed; the raw a3 could not be checked after the
    // merge.
    platform::Ref<TileInfo> gone(a3);
    Tap(a3);
    EXPECT_EQ(BoxFaces().size(), 4u);  // lists change at once, the merge waits for the landing
    Land();
    EXPECT_FALSE(gone);
    EXPECT_EQ(BoxFaces(), (std::vector<std::string>{"B"}));
    // Before the merge the box is A, A, A, B with b in slot 3; removing the triple closes the gap
    // and brings b to slot 0.
    EXPECT_EQ(b->curPos, logic->tilePosInTileBox[0]);
    EXPECT_EQ(heard->Count("chime"), 3);
    EXPECT_FALSE(SettleShown());
}

TEST_F(Picking, ASeventhFaceFillsTheBoxAndEndsTheLevel) {
    const char* faces[] = {"A", "B", "C", "D", "E", "F", "G"};
    std::vector<TileInfo*> tiles;
    // Four tiles to a row, all on floor 1: k = 5 gives row 5, column 6.
    for (int k = 0; k < 7; ++k) tiles.push_back(Place(1, 3 + 2 * (k / 4), 3 + 3 * (k % 4), faces[k]));
    // An eighth tile stays on the board, so the result window below comes from the full box and
    // not from a cleared board.
    Place(1, 15, 9, "A");
    ShowBoard();
    platform::LogCapture log;
    for (TileInfo* t : tiles) Tap(t);
    // Seven faces are in the box but none has landed, so the stars are still untouched.
    EXPECT_EQ(logic->gameStar, 3);
    Land();
    EXPECT_EQ(logic->waitingToMergeTileList.size(), 7u);
    EXPECT_EQ(logic->gameStar, 0);
    EXPECT_FALSE(logic->isCanCliCk);
    EXPECT_TRUE(SettleShown());
    EXPECT_TRUE(log.Has("方块盒子填满，游戏结束！"));
}

TEST_F(Picking, ANewFaceTappedIntoAFullBoxStaysOnTheBoard) {
    const char* faces[] = {"A", "B", "C", "D", "E", "F", "G", "H"};
    std::vector<TileInfo*> tiles;
    for (int k = 0; k < 8; ++k) tiles.push_back(Place(1, 3 + 2 * (k / 4), 3 + 3 * (k % 4), faces[k]));
    ShowBoard();
    for (int k = 0; k < 7; ++k) Tap(tiles[k]);  // all in flight, the full-box test not yet run
    // H matches none of the seven waiting faces, so the tap is refused and leaves the lists, the
    // tile's place and the move history as they were.
    Tap(tiles[7]);
    EXPECT_EQ(logic->waitingToMergeTileList.size(), 7u);
    EXPECT_EQ(logic->tileList.size(), 1u);
    EXPECT_EQ(logic->tileList[0], tiles[7]);
    EXPECT_EQ(tiles[7]->curPos, logic->tileMesh[tiles[7]->tileMeshRow][tiles[7]->tileMeshColumn]);
    EXPECT_EQ(logic->curLevelTotalMove.size(), 7u);
}

TEST_F(Picking, ClearingTheBoardShowsTheResult) {
    TileInfo* a1 = Place(1, 5, 3, "A");
    TileInfo* a2 = Place(1, 5, 7, "A");
    TileInfo* a3 = Place(1, 5, 11, "A");
    ShowBoard();
    Tap(a1);
    Tap(a2);
    Tap(a3);
    // The landing merges the last triple, which leaves both board and box empty and so brings up
    // the result.
    Land();
    EXPECT_TRUE(logic->tileList.empty());
    EXPECT_TRUE(logic->waitingToMergeTileList.empty());
    EXPECT_TRUE(SettleShown());
}

TEST_F(Picking, TheUncoveredTileUnderThePointIsTakenAndUncoversItsBase) {
    TileInfo* base = Place(1, 5, 5, "A");
    TileInfo* other = Place(1, 5, 7, "B");  // also under the top tile
    // Row 6, column 6 on floor 2 overlaps both floor 1 tiles, at columns 5 and 7.
    TileInfo* top = Place(2, 6, 6, "C");
    ShowBoard();
    EXPECT_TRUE(base->isUperFloorPlacedTile);
    EXPECT_FALSE(base->tileSpriteObject->activeSelf());
    // A point inside the base only where the top tile overlaps it.
    TapAt(base->transform().position() + platform::Vector3{0.3f, -0.3f, 0});
    EXPECT_EQ(BoxFaces(), (std::vector<std::string>{"C"}));
    EXPECT_FALSE(base->isUperFloorPlacedTile);
    EXPECT_TRUE(base->tileSpriteObject->activeSelf());
    EXPECT_FALSE(other->isUperFloorPlacedTile);
    // Landing puts the tile's transform in the box, so the next tap hits it there.
    Land();
    Tap(top);  // in the box now: never taken again
    EXPECT_EQ(logic->waitingToMergeTileList.size(), 1u);
}

// Tiles at (6, 6) and (8, 8) both overlap the base at (7, 7); taking one must not uncover it while
// the other remains.
TEST_F(Picking, ATileStillCoveredByAnotherStaysHidden) {
    TileInfo* base = Place(1, 7, 7, "A");
    TileInfo* left = Place(2, 6, 6, "B");
    Place(2, 8, 8, "C");
    ShowBoard();
    Tap(left);
    EXPECT_TRUE(base->isUperFloorPlacedTile);
    EXPECT_FALSE(base->tileSpriteObject->activeSelf());
}

TEST_F(Picking, TapsRecordNumberedMovesAndTheLogLine) {
    TileInfo* a = Place(1, 5, 3, "A");
    TileInfo* b = Place(1, 5, 7, "B");
    TileInfo* c = Place(1, 5, 11, "C");
    ShowBoard();
    platform::LogCapture log;
    Tap(a);
    Tap(b);
    Tap(c);
    ASSERT_EQ(logic->curLevelTotalMove.size(), 3u);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(logic->curLevelTotalMove[k].movestep, k + 1);
    EXPECT_EQ(logic->curLevelTotalMove[1].targetTile.Get(), b);
    // The move is stored as the way back: startPos is the box slot, endPos the place on the board.
    EXPECT_EQ(logic->curLevelTotalMove[1].startPos, logic->tilePosInTileBox[1]);
    EXPECT_EQ(logic->curLevelTotalMove[1].endPos, logic->tileMesh[5][7]);
    EXPECT_TRUE(log.Has("步骤栈中数量：3"));
    EXPECT_EQ(heard->Count("click"), 3);
}

TEST_F(Picking, NothingIsTakenWhileClicksAreBlockedOrTheTileRefuses) {
    TileInfo* a = Place(1, 5, 3, "A");
    TileInfo* b = Place(1, 5, 7, "B");
    ShowBoard();
    logic->isCanCliCk = false;
    Tap(a);
    // Clicks are allowed again, so the second tap tests the tile's own flag alone.
    logic->isCanCliCk = true;
    b->isCanClicked = false;
    Tap(b);
    EXPECT_TRUE(logic->waitingToMergeTileList.empty());
}
