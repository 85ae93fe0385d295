// Closing the game while a result is on screen: what the player saw decided is paid and
// moves the progress before the close save writes it, whatever the start button did in
// the run, and nothing is paid twice when the game comes back from the background.
#include <climits>
#include <limits>

#include "persistence/LevelRecords.h"
#include "platform/data/Settings.h"
#include "screens/ScreenFlowFixture.h"

namespace {

class CloseDuringResultTest : public ScreenFlowFixture {
protected:
    void SetUp() override {
        ScreenFlowFixture::SetUp();
        platform::Settings::Shared().Open(data.Path() / "settings.json");
    }
    void TearDown() override {
        ScreenFlowFixture::TearDown();
        platform::Settings::Shared().Open({});
    }
    int Stored(const char* key) {
        platform::Settings reread;
        reread.Open(data.Path() / "settings.json");
        return reread.GetInt(key, INT_MIN);
    }
};

TEST_F(CloseDuringResultTest, AWinOnScreenIsPaidAndSavedByTheClose) {
    StartLevel();
    AppConst::TotalCurrencyCount = 7;
    Win(3);
    engine->NotifyClosing();
    EXPECT_EQ(AppConst::TotalCurrencyCount, 22);
    EXPECT_EQ(AppConst::PlayerCompleteLevel, 2);
    EXPECT_EQ(Stored("AppConst.TotalCurrencyCount"), 22);
    EXPECT_EQ(Stored("AppConst.PlayerCompleteLevel"), 2);
    EXPECT_EQ(Stored("AppConst.IsNewGame"), 1);

    // Back from the background: continue deals level 2 and pays nothing more.
    Click(InWindow("SettleGameView", "continueButton"));
    EXPECT_EQ(AppConst::TotalCurrencyCount, 22);
    EXPECT_EQ(AppConst::PlayerCompleteLevel, 2);
    EXPECT_EQ(logic->playerLevel, 2);
}

TEST_F(CloseDuringResultTest, AReplayWonWithoutTheStartButtonIsSavedByTheClose) {
    // A level won before, replayed from the level page in a run where start was never used.
    AppConst::PlayerCompleteLevel = 1;
    logic->CreateNewGame();
    logic->completeLevelList[0].starCount = 1;
    AppConst::PlayerCompleteLevel = 2;
    logic->isCanSaveData = false;
    AppConst::TotalCurrencyCount = 40;
    Click(view->levelBtn);
    logic->playerLevel = 1;
    logic->RestartGame();
    logic->EnterGame();
    Win(3);
    engine->NotifyClosing();
    EXPECT_EQ(Stored("AppConst.TotalCurrencyCount"), 50);
    EXPECT_EQ(Stored("AppConst.PlayerCompleteLevel"), 2);
    EXPECT_EQ(LevelRecords::Find(logic->completeLevelList, 1)->starCount, 3);
}

TEST_F(CloseDuringResultTest, CoinsAtTheTopSaturateInsteadOfWrapping) {
    StartLevel();
    AppConst::TotalCurrencyCount = std::numeric_limits<int32_t>::max() - 3;
    Win(3);
    Click(InWindow("SettleGameView", "continueButton"));
    EXPECT_EQ(AppConst::TotalCurrencyCount, std::numeric_limits<int32_t>::max());
}

}  // namespace
