// The result window's outcomes: what it shows, what it records as it opens and what home,
// continue and restart pay and start.
#include <filesystem>

#include "platform/pictures/PictureBook.h"
#include "platform/pictures/Sprite.h"
#include "platform/ui/UIImage.h"
#include "screens/ScreenFlowFixture.h"

namespace {
// Levels 1 to `upTo` started in turn, so each has a record; the newest is in play.
void StartLevels(ScreenFlowFixture*, GameLogic* logic, int upTo) {
    // PlayerCompleteLevel is set before CreateNewGame so that each new record is of its own level.
    // With upTo 3 the records of levels 1, 2 and 3 stand at indexes 0, 1 and 2, and
    // PlayerCompleteLevel ends at 3.
    for (int level = 1; level <= upTo; ++level) {
        AppConst::PlayerCompleteLevel = level;
        logic->CreateNewGame();
    }
}
}  // namespace

// A star is worth 5 coins, so two stars pay 10 and the balance goes from 7 to 17. The opening of
// the window records the stars; the button pays the coins and moves on.
TEST_F(ScreenFlowFixture, AWinOfTheNewestLevelWithTwoStarsPaysTenOnContinueAndStartsTheNextLevel) {
    StartLevel();
    AppConst::TotalCurrencyCount = 7;
    // -1 marks a level not won yet, so the 2 read below can only come from this win.
    ASSERT_EQ(logic->completeLevelList[0].starCount, -1);
    Win(2);
    EXPECT_TRUE(InWindow("SettleGameView", "victory")->activeSelf());
    EXPECT_EQ(TextIn("SettleGameView", "coinGain"), "+10");
    EXPECT_TRUE(InWindow("SettleGameView", "stars2")->activeSelf());
    EXPECT_FALSE(InWindow("SettleGameView", "stars3")->activeSelf());
    EXPECT_EQ(logic->completeLevelList[0].starCount, 2);
    EXPECT_EQ(AppConst::IsNewGame, 1);
    EXPECT_EQ(AppConst::TotalCurrencyCount, 7);  // nothing paid until the window is left

    Click(InWindow("SettleGameView", "continueButton"));
    EXPECT_FALSE(WindowShown("SettleGameView"));
    EXPECT_EQ(AppConst::TotalCurrencyCount, 17);
    EXPECT_EQ(AppConst::PlayerCompleteLevel, 2);
    EXPECT_EQ(logic->playerLevel, 2);
    EXPECT_EQ(logic->completeLevelList.size(), 2u);
    EXPECT_TRUE(logic->isCanCliCk);
    EXPECT_EQ(ShownRoots(), "gameView tileBox home");
}

// The window says what will be paid: a replay that does not beat its best says +0.
TEST_F(ScreenFlowFixture, AReplayPaysOnlyTheStarsAboveItsBestAndContinueReturnsToTheLevelPage) {
    struct Case {
        int best, won;
        const char* gain;
        int recorded, paid;
    };
    // Pay is 5 coins for each star above the old best: from 1 to 3 is two stars, so 10 coins and
    // 110 in all. Winning 2 against a best of 3 pays nothing, and the record stays at 3 instead of
    // dropping to 2.
    for (const Case c : {Case{1, 3, "+10", 3, 10}, Case{3, 2, "+0", 3, 0}}) {
        SCOPED_TRACE(testing::Message() << "best " << c.best << ", won " << c.won);
        StartLevels(this, logic, 3);
        logic->completeLevelList[1].starCount = c.best;
        AppConst::TotalCurrencyCount = 100;
        logic->BackToHome();
        Click(view->levelBtn);
        // Level 2 is chosen for play while PlayerCompleteLevel stays at 3, which makes this win a
        // replay and not progress.
        logic->playerLevel = 2;
        logic->RestartGame();
        logic->EnterGame();
        Win(c.won);
        EXPECT_EQ(TextIn("SettleGameView", "coinGain"), c.gain);
        EXPECT_EQ(logic->completeLevelList[1].starCount, c.recorded);
        Click(InWindow("SettleGameView", "continueButton"));
        EXPECT_EQ(AppConst::TotalCurrencyCount, 100 + c.paid);
        EXPECT_EQ(AppConst::PlayerCompleteLevel, 3);
        EXPECT_EQ(ShownRoots(), "restView level");
    }
}

TEST_F(ScreenFlowFixture, RestartAfterAWinReplaysTheLevelWithoutPayingButKeepsTheRecordedStars) {
    StartLevel();
    AppConst::TotalCurrencyCount = 0;
    // The full layout's tile count is taken from the record before the win, to compare with the
    // board that restart deals.
    const size_t tiles = logic->completeLevelList[0].totalTileList.size();
    Win(3);
    Click(InWindow("SettleGameView", "restartButton"));
    EXPECT_FALSE(WindowShown("SettleGameView"));
    EXPECT_EQ(AppConst::TotalCurrencyCount, 0);
    EXPECT_EQ(AppConst::PlayerCompleteLevel, 1);
    // The stars were recorded as the window opened, so leaving by restart does not take them back.
    EXPECT_EQ(logic->completeLevelList[0].starCount, 3);
    EXPECT_EQ(logic->playerLevel, 1);
    EXPECT_EQ(logic->tileList.size(), tiles);
    EXPECT_TRUE(view->isCanCalculateTime);
}

TEST_F(ScreenFlowFixture, HomeAfterAWinPaysAndTheNextStartGeneratesTheNextLevel) {
    StartLevel();
    AppConst::TotalCurrencyCount = 0;
    Win(1);
    Click(InWindow("SettleGameView", "homeButton"));
    EXPECT_EQ(AppConst::TotalCurrencyCount, 5);
    // Home pays 5 coins for the one star and moves the progress on to level 2, but playerLevel is
    // checked only after the start button, which deals that level.
    EXPECT_EQ(AppConst::PlayerCompleteLevel, 2);
    EXPECT_EQ(ShownRoots(), "restView home");
    Click(view->startBtn);
    EXPECT_EQ(logic->playerLevel, 2);
}

TEST_F(ScreenFlowFixture, AResurrectThatCannotBePaidKeepsTheWindowOpenAndSaysWhy) {
    StartLevel();
    AppConst::TotalCurrencyCount = 20;
    logic->gameStar = 0;
    BaseWindow::Instance()->ShowWindow("SettleGameView");
    Frame();
    EXPECT_EQ(TextIn("SettleGameView", "resurrectionLabel"), "NEED 50 COINS");
    // 20 coins do not cover the price of 50, so the click must leave the window, the locked board
    // and the balance as they are.
    Click(InWindow("SettleGameView", "resurrectionButton"));
    EXPECT_TRUE(WindowShown("SettleGameView"));
    EXPECT_FALSE(logic->isCanCliCk);
    EXPECT_EQ(AppConst::TotalCurrencyCount, 20);

    AppConst::TotalCurrencyCount = 60;
    // Hiding and showing the window again lets the label be set for the new balance of 60; paying
    // 50 then leaves 10.
    BaseWindow::Instance()->HideWindow("SettleGameView");
    BaseWindow::Instance()->ShowWindow("SettleGameView");
    EXPECT_EQ(TextIn("SettleGameView", "resurrectionLabel"), "REVIVE  50");
    Click(InWindow("SettleGameView", "resurrectionButton"));
    EXPECT_FALSE(WindowShown("SettleGameView"));
    EXPECT_EQ(AppConst::TotalCurrencyCount, 10);
    EXPECT_TRUE(logic->isCanCliCk);
    EXPECT_TRUE(view->isCanCalculateTime);
}

namespace {
// The shown star pictures inside the victory, filled ones counted.
int FilledStarsShown(const platform::GameObject* go) {
    int n = 0;
    // A hidden object ends the descent, so stars in a hidden group are not counted even when their
    // own flags are on.
    if (!go->activeSelf()) return 0;
    if (const auto* image = go->GetComponent<platform::UIImage>())
        n += image->sprite && image->sprite->name == "star_filled" ? 1 : 0;
    for (const auto& child : go->children()) n += FilledStarsShown(child.get());
    return n;
}
}  // namespace

// The banner says what was earned: as many gold stars as the stars won, none baked into the
// ribbon's own picture.
TEST_F(ScreenFlowFixture, TheVictoryShowsTheStarsEarnedAndOnlyThose) {
    StartLevel();
    for (int stars = 1; stars <= 3; ++stars) {
        Win(stars);
        EXPECT_EQ(FilledStarsShown(InWindow("SettleGameView", "victory")), stars);
        BaseWindow::Instance()->HideWindow("SettleGameView");
    }
    platform::PictureBook book;
    std::string error;
    ASSERT_TRUE(book.LoadFile(std::filesystem::path(TILESTACK_SOURCE_ASSETS) / "pictures" / "ui.json", &error)) << error;
    const auto banner = book.Render("victory_banner", {}, &error);
    ASSERT_TRUE(banner.has_value()) << error;
    // The ribbon is drawn alone from its source picture, and the pixels that pass all four channel
    // limits are counted. 240, 200, 60 with alpha 255 counts; 240, 120, 100 does not, as its
    // second value is not above 175.
    int gold = 0;
    for (int y = 0; y < banner->height; ++y)
        for (int x = 0; x < banner->width; ++x) {
            const uint8_t* p = banner->At(x, y);
            gold += p[3] > 200 && p[0] > 230 && p[1] > 175 && p[2] < 140 ? 1 : 0;  // the stars' gold, not the coral ribbon
        }
    EXPECT_LT(gold, 50) << "gold star pixels in the banner picture";
}

// The result window's restart is not the shuffle prop's icon.
TEST_F(ScreenFlowFixture, RestartHasItsOwnIcon) {
    StartLevel();
    Win(2);
    const auto* restart = InWindow("SettleGameView", "restartButton")->GetComponent<platform::UIImage>();
    const auto* shuffle = view->refreshBtn->GetComponent<platform::UIImage>();
    ASSERT_TRUE(restart && restart->sprite && shuffle && shuffle->sprite);
    EXPECT_EQ(restart->sprite->name, "btn_restart");
    EXPECT_NE(restart->sprite->name, shuffle->sprite->name);
}
