// The game screen's prop buttons once the tutorial is finished: a prop is spent only when
// it did something, a count of 0 does nothing, and the button's text follows the count.
#include <functional>

#include "props/PropsFixture.h"

namespace {
class PropButtons : public PropsFixture {
protected:
    struct Button {
        const char* name;
        void (*click)(GameView&);
        int32_t* count;
        platform::Text* GameView::*text;
    };
    static std::vector<Button> Buttons() {
        return {{"hint", [](GameView& v) { v.OnHintBtnClick(); }, &AppConst::HintCount, &GameView::hintCount},
                {"backstep", [](GameView& v) { v.OnBackstepBtnClick(); }, &AppConst::BackstepCount,
                 &GameView::backstepCount},
                {"refresh", [](GameView& v) { v.OnRefreshBtnClick(); }, &AppConst::RefreshCount,
                 &GameView::refreshCount}};
    }
    // A board where every prop has something to do: a pick in the box, tiles to hint at and
    // faces to deal anew.
    void BoardForEveryProp() {
        TileInfo* a1 = Place(1, 5, 3, "A");
        Place(1, 5, 7, "A");
        Place(1, 5, 11, "A");
        Place(1, 9, 3, "B");
        Place(1, 9, 7, "C");
        ShowBoard();
        logic->TakeTile(a1);
        Land();
    }
};
}  // namespace

TEST_F(PropButtons, AUsedPropCostsOneAndTheTextShowsWhatIsLeft) {
    for (const Button& b : Buttons()) {
        SCOPED_TRACE(b.name);
        logic->InitGameData();
        BoardForEveryProp();
        *b.count = 2;
        AppConst::TotalCurrencyCount = 500;
        b.click(*view);
        EXPECT_EQ(*b.count, 1);
        EXPECT_EQ(TextOf(view->*b.text), "1");
        EXPECT_EQ(AppConst::TotalCurrencyCount, 500);
    }
}

TEST_F(PropButtons, ACountOfZeroLeavesTheBoardAndOffersTheProp) {
    BoardForEveryProp();
    const std::vector<TileInfo*> board = logic->tileList;
    const std::vector<TileInfo*> box = logic->waitingToMergeTileList;
    std::vector<Picture> faces;
    for (const TileInfo* t : board) faces.push_back(t->tileSprite);
    AppConst::TotalCurrencyCount = 500;
    for (const Button& b : Buttons()) {
        SCOPED_TRACE(b.name);
        *b.count = 0;
        b.click(*view);
        EXPECT_EQ(*b.count, 0);
        EXPECT_EQ(logic->tileList, board);
        EXPECT_EQ(logic->waitingToMergeTileList, box);
        for (size_t i = 0; i < board.size(); ++i) EXPECT_EQ(board[i]->tileSprite, faces[i]);
        EXPECT_EQ(AppConst::TotalCurrencyCount, 500);
        EXPECT_TRUE(BaseWindow::Instance()->FindWindow("PropOfferView")->activeSelf());
        BaseWindow::Instance()->HideWindow("PropOfferView");
    }
}

TEST_F(PropButtons, APropThatCouldNotActKeepsItsCount) {
    // An empty board: nothing to hint at, to step back or to refresh.
    for (const Button& b : Buttons()) {
        SCOPED_TRACE(b.name);
        *b.count = 1;
        b.click(*view);
        EXPECT_EQ(*b.count, 1);
    }
    // A box holding only a hinted tile, the picks merged away: nothing living to undo.
    TileInfo* a1 = Place(1, 5, 3, "A");
    TileInfo* a2 = Place(1, 5, 7, "A");
    TileInfo* a3 = Place(1, 5, 11, "A");
    TileInfo* b = Place(1, 9, 3, "B");
    ShowBoard();
    for (TileInfo* t : {a1, a2, a3}) logic->TakeTile(t);
    Land();
    logic->FindMatchTile(nullptr, 1);
    ASSERT_EQ(logic->waitingToMergeTileList, (std::vector<TileInfo*>{b}));
    view->OnBackstepBtnClick();
    EXPECT_EQ(AppConst::BackstepCount, 1);
}
