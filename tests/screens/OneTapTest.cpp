// One tap on a phone is one action: a finger reaches the game as the finger and as SDL's
// mouse copy of it, and whatever it presses (a shop button, a sound switch, a prop button,
// a tile) acts once.
#include "persistence/AppConst.h"
#include "screens/ScreenFlowFixture.h"

TEST_F(ScreenFlowFixture, ATapInTheShopBuysOnce) {
    AppConst::TotalCurrencyCount = 1500;
    Touch(view->shopBtn);
    ASSERT_TRUE(WindowShown("ShopView"));
    Touch(InWindow("ShopView", "hintGetButton"));
    EXPECT_EQ(AppConst::TotalCurrencyCount, 1450);
    EXPECT_EQ(AppConst::HintCount, 1);
    EXPECT_EQ(TextIn("ShopView", "coinCount"), "1450");
}

TEST_F(ScreenFlowFixture, ATapOnASoundSwitchTogglesItOnce) {
    AppConst::SoundStatus = 1;
    AppConst::MusicStatus = 1;
    Touch(view->settingBtn);
    ASSERT_TRUE(WindowShown("SettingView"));
    Touch(InWindow("SettingView", "soundBtn"));
    Touch(InWindow("SettingView", "musicBtn"));
    EXPECT_EQ(AppConst::SoundStatus, 0);
    EXPECT_EQ(AppConst::MusicStatus, 0);
}

TEST_F(ScreenFlowFixture, ATapOnAPropButtonFiresItOnceAndATapOnATileTakesIt) {
    AppConst::HintCount = 3;
    StartLevel();
    Play(0.5f);
    ASSERT_TRUE(logic->isCanCliCk);
    // The first uncovered tile: a touch on it takes it, once.
    TileInfo* tile = nullptr;
    for (TileInfo* t : logic->tileList)
        if (!t->isUperFloorPlacedTile) {
            tile = t;
            break;
        }
    ASSERT_NE(tile, nullptr);
    Touch(tile);
    ASSERT_EQ(logic->waitingToMergeTileList.size(), 1u);
    EXPECT_EQ(logic->waitingToMergeTileList[0], tile);
    EXPECT_EQ(logic->curLevelTotalMove.size(), 1u);
    Play(1.0f);
    // The hint completes that tile's face with two more: one press, one hint.
    Touch(view->hintBtn);
    EXPECT_EQ(AppConst::HintCount, 2);
    EXPECT_EQ(logic->waitingToMergeTileList.size(), 3u);
}
