// Rules of the board met frame by frame on the game screen, with taps by finger a few
// frames apart and presses while tiles fly: two triples completed in one flight, a hint
// pressed while a triple's last tile flies, draw orders after a shift in flight, and a
// revive from a full tray.
#include "platform/pictures/SpriteRenderer.h"
#include "props/PropsFixture.h"

namespace {
class BoardInPlay : public PropsFixture {
protected:
    float LastSlotX() const { return logic->tilePosInTileBox.back().x; }
    float FirstSlotX() const { return logic->tilePosInTileBox.front().x; }
    // Frames of `seconds`, checking after each one that the tiles which were in the tray
    // stand within its slots, in flight or not.
    void PlayWithinTheTray(float seconds, const std::vector<platform::Ref<TileInfo>>& tray) {
        const float half = logic->offsetInTileBox.x * 0.5f;
        for (int n = static_cast<int>(seconds * 60.0f + 0.5f); n > 0; --n) {
            Frame();
            for (const platform::Ref<TileInfo>& ref : tray) {
                const TileInfo* t = ref.Get();
                if (t == nullptr) continue;  // merged
                const float x = t->transform().position().x;
                EXPECT_LE(x, LastSlotX() + half) << "a tile past the tray's right end";
                EXPECT_GE(x, FirstSlotX() - half);
            }
        }
    }
};
}  // namespace

TEST_F(BoardInPlay, TwoTriplesCompletedInOneFlightBothMerge) {
    TileInfo* a1 = Place(1, 1, 3, "A");
    TileInfo* a2 = Place(1, 1, 7, "A");
    TileInfo* a3 = Place(1, 1, 11, "A");
    TileInfo* b1 = Place(1, 5, 3, "B");
    TileInfo* b2 = Place(1, 5, 7, "B");
    TileInfo* b3 = Place(1, 5, 11, "B");
    Place(1, 9, 3, "C");
    Place(1, 9, 7, "C");
    Place(1, 9, 11, "C");
    ShowBoard();
    for (TileInfo* t : {a1, a2, b1, b2}) TouchTile(t);
    Play(1.0f);
    ASSERT_EQ(BoxFaces(), (std::vector<std::string>{"A", "A", "B", "B"}));
    TouchTile(b3);
    Play(0.05f);
    TouchTile(a3);  // 0.1 s after the last B, both triples are complete while B flies
    Play(1.0f);
    EXPECT_TRUE(logic->waitingToMergeTileList.empty()) << "left: " << BoxFaces().size();
    EXPECT_EQ(logic->tileList.size(), 3u);
    EXPECT_FALSE(SettleShown());
}

TEST_F(BoardInPlay, AHintPressedWhileATriplesLastTileFliesCompletesTheNextFace) {
    AppConst::HintCount = 2;
    TileInfo* a1 = Place(1, 1, 3, "A");
    TileInfo* a2 = Place(1, 1, 7, "A");
    TileInfo* a3 = Place(1, 1, 11, "A");
    Place(1, 1, 15, "A");
    Place(1, 5, 3, "A");
    Place(1, 5, 7, "A");
    TileInfo* b1 = Place(1, 9, 3, "B");
    Place(1, 9, 7, "B");
    Place(1, 9, 11, "B");
    ShowBoard();
    TouchTile(a1);
    TouchTile(a2);
    TouchTile(b1);
    Play(1.0f);
    TouchTile(a3);  // the third A is on its way
    view->OnHintBtnClick();
    EXPECT_EQ(BoxFaces(), (std::vector<std::string>{"A", "A", "A", "B", "B", "B"})) << "no fourth A";
    EXPECT_EQ(AppConst::HintCount, 1);
    Play(1.0f);
    EXPECT_TRUE(logic->waitingToMergeTileList.empty());
    EXPECT_EQ(FaceCounts(logic->tileList), (std::map<std::string, int>{{"A", 3}}));
}

// With two triples in flight there is no face to complete and no room for a new triple
// beside them.
TEST_F(BoardInPlay, AHintWithNoRoomForANewTripleTakesNothingAndCostsNothing) {
    AppConst::HintCount = 1;
    std::vector<TileInfo*> board;
    for (const char* face : {"A", "B"})
        for (int k = 0; k < 3; ++k) board.push_back(Place(1, face[0] == 'A' ? 1 : 5, 3 + 4 * k, face));
    for (int k = 0; k < 3; ++k) Place(1, 9, 3 + 4 * k, "C");
    ShowBoard();
    for (TileInfo* t : board) logic->TakeTile(t);  // six tiles flying, two triples about to merge
    view->OnHintBtnClick();
    EXPECT_EQ(AppConst::HintCount, 1);
    EXPECT_EQ(logic->waitingToMergeTileList.size(), 6u);
    Play(1.0f);
    EXPECT_TRUE(logic->waitingToMergeTileList.empty());
}

TEST_F(BoardInPlay, ATileThatShiftsInFlightGetsItsOwnDrawOrderBack) {
    TileInfo* a1 = Place(1, 1, 3, "A");
    TileInfo* a2 = Place(1, 1, 7, "A");
    Place(1, 5, 3, "B");
    ShowBoard();
    auto orders = [](const TileInfo* t) {
        const int body = t->BodyRenderer()->sortingOrder;
        return std::vector<int>{t->BgRenderer()->sortingOrder - body, t->FaceRenderer()->sortingOrder - body};
    };
    TouchTile(a1);
    Play(0.1f);
    TouchTile(a2);  // a1 shifts one slot while it still flies
    Play(0.3f);
    EXPECT_EQ(a1->BgRenderer()->sortingOrder, TileInfo::kFlyingBgOrder) << "still in the air";
    Play(1.0f);
    EXPECT_EQ(orders(a1), (std::vector<int>{1, 2}));
    EXPECT_EQ(orders(a2), (std::vector<int>{1, 2}));
    // Put back on the board it draws in its place, not over the tiles above it.
    ASSERT_TRUE(logic->BackStep());
    ASSERT_TRUE(logic->BackStep());
    Play(1.0f);
    EXPECT_EQ(orders(a1), (std::vector<int>{1, 2}));
    EXPECT_LT(a1->FaceRenderer()->sortingOrder, TileInfo::kFlyingBgOrder);
}

TEST_F(BoardInPlay, ARevivedFullTrayKeepsEveryTileInItsSlotsWhileTheHintsTripleMerges) {
    std::vector<TileInfo*> first;
    const char* faces[] = {"A", "B", "C", "D", "E", "F", "G"};
    for (int k = 0; k < 7; ++k) {
        first.push_back(Place(1, 1 + 4 * (k / 4), 3 + 4 * (k % 4), faces[k]));
        Place(2, 1 + 4 * (k / 4), 3 + 4 * (k % 4), faces[k]);  // on top of it
    }
    for (int k = 0; k < 7; ++k) Place(1, 9, 1 + 2 * k, faces[k]);
    ShowBoard();
    // The top tiles first, one of each face: the tray fills and the level is lost.
    std::vector<TileInfo*> top;
    for (TileInfo* t : logic->tileList)
        if (t->floor == 2) top.push_back(t);
    for (TileInfo* t : top) TouchTile(t);
    Play(1.0f);
    ASSERT_TRUE(SettleShown());
    ASSERT_EQ(logic->gameStar, 0);
    AppConst::TotalCurrencyCount = 100;
    const std::vector<platform::Ref<TileInfo>> tray(logic->waitingToMergeTileList.begin(),
                                                    logic->waitingToMergeTileList.end());
    ASSERT_TRUE(logic->Resurrect());
    EXPECT_EQ(AppConst::TotalCurrencyCount, 50);
    PlayWithinTheTray(1.0f, tray);
    EXPECT_EQ(logic->waitingToMergeTileList.size(), 6u);
    EXPECT_EQ(BoxFaces(), (std::vector<std::string>{"B", "C", "D", "E", "F", "G"}));
    for (size_t k = 0; k < logic->waitingToMergeTileList.size(); ++k)
        EXPECT_EQ(logic->waitingToMergeTileList[k]->curPos, logic->tilePosInTileBox[k]);
}
