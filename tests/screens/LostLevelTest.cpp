// A lost level on the real game screen: lost by a full tray, by the countdown or by a board
// cleared too slowly for a star. Its next start begins the level again from its recorded
// layout with a fresh countdown, and a revive that could not act takes no coins.
#include "screens/ScreenFlowFixture.h"

namespace {
class LostLevel : public ScreenFlowFixture {
protected:
    // Level 17 (five faces, so seven tiles can be taken without a triple), reached by
    // playing into levels 1 to 17 so each has its record.
    void StartLevelSeventeen() {
        for (int level = 1; level <= kLevel; ++level) {
            AppConst::PlayerCompleteLevel = level;
            logic->CreateNewGame();
        }
        StartLevel();
        Play(0.5f);
    }
    static constexpr int kLevel = 17;
    int InBox(const TileInfo* like) const {
        int n = 0;
        for (const TileInfo* t : logic->waitingToMergeTileList) n += SameFace(*t, *like) ? 1 : 0;
        return n;
    }
    // Touches uncovered tiles, never the third of a face, a few frames apart, until the
    // seven slots are full and the last tile has landed.
    void FillTheTray() {
        while (logic->waitingToMergeTileList.size() < 7) {
            TileInfo* pick = nullptr;
            for (TileInfo* t : logic->tileList)
                if (!t->isUperFloorPlacedTile && InBox(t) < 2) {
                    pick = t;
                    break;
                }
            ASSERT_NE(pick, nullptr) << "no tile left that keeps the tray without a triple";
            Touch(pick);
        }
        Play(1.0f);
    }
    // Clears the board with hints, the countdown showing under a fifth of the time left.
    void ClearTooSlowly() {
        view->curLevelRemainTime = view->curLevelTotalTime * 0.1f;
        while (!logic->tileList.empty()) {
            ASSERT_TRUE(logic->Hint());
            Play(1.0f);
            view->curLevelRemainTime = view->curLevelTotalTime * 0.1f;  // merges add time back
        }
    }
};
}  // namespace

TEST_F(LostLevel, TheNextStartOfALostLevelBeginsItAgainFromItsLayoutWithAFreshCountdown) {
    enum class Loss { TrayFull, TimeUp, ClearedTooSlowly };
    for (Loss loss : {Loss::TrayFull, Loss::TimeUp, Loss::ClearedTooSlowly}) {
        SCOPED_TRACE(static_cast<int>(loss));
        StartLevelSeventeen();
        AppConst::TotalCurrencyCount = 500;
        const LevelInfoToSave record = logic->completeLevelList.back();
        if (loss == Loss::TrayFull) {
            FillTheTray();
        } else if (loss == Loss::TimeUp) {
            view->curLevelRemainTime = 0.2f;
            Play(0.5f);
            // Stamped at once: a later run reads that the time ran out.
            EXPECT_LE(AppConst::RemainLevelTime, 0.0f);
        } else {
            ClearTooSlowly();
        }
        ASSERT_TRUE(WindowShown("SettleGameView"));
        ASSERT_TRUE(InWindow("SettleGameView", "fail")->activeSelf());
        // It says why, and its two buttons sit in the middle of the panel.
        const char* why = loss == Loss::TrayFull ? "trayFull" : loss == Loss::TimeUp ? "timeUp" : "tooSlow";
        for (const char* reason : {"trayFull", "timeUp", "tooSlow"})
            EXPECT_EQ(InWindow("SettleGameView", reason)->activeSelf(), reason == why) << reason;
        const float home = InWindow("SettleGameView", "homeButton")->transform().localPosition.x;
        const float restart = InWindow("SettleGameView", "restartButton")->transform().localPosition.x;
        EXPECT_FLOAT_EQ(home, -restart);
        EXPECT_LT(home, restart);
        Touch(InWindow("SettleGameView", "homeButton"));
        Touch(view->startBtn);
        EXPECT_EQ(logic->playerLevel, kLevel);
        EXPECT_EQ(logic->tileList.size(), record.totalTileList.size());
        EXPECT_TRUE(logic->waitingToMergeTileList.empty());
        EXPECT_NEAR(view->curLevelRemainTime, view->curLevelTotalTime, 0.5f) << "a fresh countdown";
        EXPECT_TRUE(view->isCanCalculateTime);
        EXPECT_EQ(AppConst::TotalCurrencyCount, 500) << "nothing is paid";
        EXPECT_EQ(AppConst::PlayerCompleteLevel, kLevel) << "the loss stands";
        // The level plays: a touch takes a tile into the first slot.
        TileInfo* first = nullptr;
        for (TileInfo* t : logic->tileList)
            if (!t->isUperFloorPlacedTile) first = first ? first : t;
        Touch(first);
        EXPECT_EQ(logic->waitingToMergeTileList.size(), 1u);
        logic->BackToHome();
        logic->completeLevelList.clear();
    }
}

TEST_F(LostLevel, ABoardClearedTooSlowlyOffersRestartAndARevivePaysNothing) {
    StartLevelSeventeen();
    AppConst::TotalCurrencyCount = 500;
    ClearTooSlowly();
    ASSERT_TRUE(WindowShown("SettleGameView"));
    EXPECT_TRUE(InWindow("SettleGameView", "fail")->activeSelf());
    EXPECT_FALSE(InWindow("SettleGameView", "resurrectionButton")->activeInHierarchy());
    EXPECT_TRUE(InWindow("SettleGameView", "restartButton")->activeInHierarchy());
    EXPECT_FALSE(logic->Resurrect());
    EXPECT_EQ(AppConst::TotalCurrencyCount, 500);
    Touch(InWindow("SettleGameView", "restartButton"));
    EXPECT_FALSE(WindowShown("SettleGameView"));
    EXPECT_EQ(logic->tileList.size(), logic->completeLevelList.back().totalTileList.size());
}
