// A prop button pressed with none of that prop left opens an offer: buying pays its price
// and adds one, a balance that does not cover it pays nothing and says so, and while the
// offer is up the board takes no taps and the countdown waits.
#include "persistence/AppConst.h"
#include "screens/ScreenFlowFixture.h"

namespace {
class PropOffer : public ScreenFlowFixture {
protected:
    void SetUp() override {
        ScreenFlowFixture::SetUp();
        StartLevel();
        Play(0.5f);
        AppConst::HintCount = AppConst::BackstepCount = AppConst::RefreshCount = 0;
        view->DisplayPropsCount();
    }
    bool NoteShown() const {
        platform::GameObject* note = InWindow("PropOfferView", "offerNote");
        return note && note->activeInHierarchy();
    }
};
}  // namespace

TEST_F(PropOffer, BuyingPaysThePriceAddsOneAndPlayGoesOn) {
    struct Case {
        platform::Button* GameView::*button;
        int32_t* stock;
        const char* title;
        const char* price;
        platform::Text* GameView::*count;
    };
    const Case cases[] = {{&GameView::hintBtn, &AppConst::HintCount, "Hint", "50", &GameView::hintCount},
                          {&GameView::backstepBtn, &AppConst::BackstepCount, "Undo", "100", &GameView::backstepCount},
                          {&GameView::refreshBtn, &AppConst::RefreshCount, "Shuffle", "150", &GameView::refreshCount}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        AppConst::TotalCurrencyCount = 400;
        const size_t board = logic->tileList.size();
        Click(view->*c.button);
        ASSERT_TRUE(WindowShown("PropOfferView"));
        EXPECT_EQ(TextIn("PropOfferView", "offerTitle"), c.title);
        EXPECT_EQ(TextIn("PropOfferView", "offerPrice"), c.price);
        EXPECT_EQ(TextIn("PropOfferView", "offerCoins"), "You have 400");
        EXPECT_EQ(logic->tileList.size(), board) << "the prop itself is not used";
        EXPECT_FALSE(logic->isCanCliCk);
        const float remain = view->curLevelRemainTime;
        Play(1.0f);
        EXPECT_EQ(view->curLevelRemainTime, remain) << "the countdown waits while the offer is up";
        Click(InWindow("PropOfferView", "buyButton"));
        EXPECT_FALSE(WindowShown("PropOfferView"));
        EXPECT_EQ(AppConst::TotalCurrencyCount, 400 - std::stoi(c.price));
        EXPECT_EQ(*c.stock, 1);
        EXPECT_EQ((view->*c.count)->text, "1");
        EXPECT_TRUE(logic->isCanCliCk);
        Play(0.5f);
        EXPECT_LT(view->curLevelRemainTime, remain) << "and runs again after";
    }
}

TEST_F(PropOffer, WithoutTheCoinsNothingIsPaidAndTheOfferSaysWhy) {
    AppConst::TotalCurrencyCount = 120;
    Click(view->refreshBtn);
    ASSERT_TRUE(WindowShown("PropOfferView"));
    EXPECT_FALSE(NoteShown());
    Click(InWindow("PropOfferView", "buyButton"));
    EXPECT_TRUE(WindowShown("PropOfferView"));
    EXPECT_TRUE(NoteShown());
    EXPECT_EQ(AppConst::TotalCurrencyCount, 120);
    EXPECT_EQ(AppConst::RefreshCount, 0);
    Click(InWindow("PropOfferView", "closeButton"));
    EXPECT_FALSE(WindowShown("PropOfferView"));
    EXPECT_TRUE(logic->isCanCliCk);
    // The next offer starts without the refusal of the last one.
    Click(view->hintBtn);
    EXPECT_FALSE(NoteShown());
}
