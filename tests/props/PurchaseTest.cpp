// Buying props and paying for a resurrect: prices, the coin bounds, and what a paid
// resurrect gives back to a lost level.
#include "platform/core/LogCapture.h"
#include "props/PropsFixture.h"

namespace {
// Checks what coins buy, working on the shared AppConst coin count: the first fixture sets it and
// calls PurchaseProps, the second loses a level and then pays for Resurrect. LoseByFullBox has to
// run before the coins are set and Resurrect is called, because it leaves behind the stopped
// clock, the zero stars and the pair of A tiles that the checks start from.
class Purchase : public PropsFixture {};
}  // namespace

TEST_F(Purchase, PricesAreFiftyAHundredAndAHundredFiftyAndOtherValuesBuyNothing) {
    struct Case {
        int32_t coins;
        PropsType props;
        bool paid;
        int32_t left;
    };
    platform::LogCapture log;
    // Hint and refresh are tried one coin short and at their exact price; backstep is paid from
    // 130 and leaves 130 - 100 = 30. The value 3 is refused with 7 coins and again with 500, so
    // having enough coins does not turn an unknown prop into a purchase.
    for (const Case& c : {Case{49, PropsType::hint, false, 49}, Case{50, PropsType::hint, true, 0},
                          Case{99, PropsType::backstep, false, 99}, Case{130, PropsType::backstep, true, 30},
                          Case{149, PropsType::refresh, false, 149}, Case{150, PropsType::refresh, true, 0},
                          Case{7, static_cast<PropsType>(3), false, 7}, Case{0, static_cast<PropsType>(-1), false, 0},
                          Case{500, static_cast<PropsType>(3), false, 500}}) {
        AppConst::TotalCurrencyCount = c.coins;
        EXPECT_EQ(logic->PurchaseProps(c.props), c.paid) << c.coins << " " << static_cast<int>(c.props);
        EXPECT_EQ(AppConst::TotalCurrencyCount, c.left);
    }
    EXPECT_TRUE(log.HasError("purchase refused: 3 is not a prop"));
}

namespace {
class Resurrect : public PropsFixture {
protected:
    // A box of seven different faces, each landed: the level is lost with two stars shown.
    void LoseByFullBox() {
        view->curLevelTotalTime = 100;
        view->curLevelRemainTime = 60;
        view->isCanCalculateTime = true;
        Frame(0);
        ASSERT_EQ(view->curShowStar, 2);
        const char* faces[] = {"A", "B", "C", "D", "E", "F", "G"};
        std::vector<TileInfo*> picks;
        for (int k = 0; k < 7; ++k) picks.push_back(Place(1, 1 + 2 * (k / 4), 3 + 4 * (k % 4), faces[k]));
        // With the A already in the tray, these two make up the triple that the resurrect's hint
        // completes.
        pairA1 = Place(1, 13, 3, "A");
        pairA2 = Place(1, 13, 7, "A");
        ShowBoard();
        for (TileInfo* t : picks) logic->TakeTile(t);
        Land();
        ASSERT_EQ(logic->gameStar, 0);
        ASSERT_FALSE(view->isCanCalculateTime);
        ASSERT_TRUE(SettleShown());
    }
    TileInfo* pairA1 = nullptr;
    TileInfo* pairA2 = nullptr;
};
}  // namespace

TEST_F(Resurrect, FortyNineCoinsAreNotEnoughAndNothingChanges) {
    LoseByFullBox();
    AppConst::TotalCurrencyCount = 49;
    const float left = view->curLevelRemainTime;
    EXPECT_FALSE(logic->Resurrect());
    EXPECT_EQ(AppConst::TotalCurrencyCount, 49);
    EXPECT_EQ(logic->waitingToMergeTileList.size(), 7u);
    EXPECT_EQ(view->curLevelRemainTime, left);
    EXPECT_FALSE(view->isCanCalculateTime);
    EXPECT_EQ(logic->gameStar, 0);
}

TEST_F(Resurrect, FiftyCoinsBuyAHintThirtySecondsAndTheShownStars) {
    LoseByFullBox();
    AppConst::TotalCurrencyCount = 50;
    // Read after the loss, since the clock may have run while the tiles landed; the 30 seconds are
    // added to this value, not to 60.
    const float left = view->curLevelRemainTime;
    EXPECT_TRUE(logic->Resurrect());
    EXPECT_EQ(AppConst::TotalCurrencyCount, 0);
    EXPECT_EQ(view->curLevelRemainTime, left + 30);
    EXPECT_TRUE(view->isCanCalculateTime);
    EXPECT_EQ(logic->gameStar, view->curShowStar);
    EXPECT_EQ(logic->gameStar, 2);
    EXPECT_TRUE(InBox(pairA1));
    EXPECT_TRUE(InBox(pairA2));
    Land();  // the A triple merges and frees three slots
    // 7 in the tray + 2 hinted - 3 merged = 6.
    EXPECT_EQ(logic->waitingToMergeTileList.size(), 6u);
    EXPECT_EQ(BoxFaces().front(), "B");
}
