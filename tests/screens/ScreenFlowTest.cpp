// The flows through the game scene's screens: the first start under the reward, leaving a
// level for the home page and coming back to it, and the desktop keys.
#include <vector>

#include "platform/core/Camera.h"
#include "screens/ScreenFlowFixture.h"

namespace {
// A tile with the position it had when noted. The position is a copy, so it can be compared after
// the tile has been moved or hidden.
struct Placed {
    TileInfo* tile;
    platform::Vector3 position;
};
std::vector<Placed> Where(const std::vector<TileInfo*>& tiles) {
    std::vector<Placed> out;
    for (TileInfo* t : tiles) out.push_back({t, t->transform().position()});
    return out;
}
}  // namespace

TEST_F(ScreenFlowFixture, TheSceneStartsOnTheAuthoredHomePageWithTheGameHidden) {
    EXPECT_EQ(ShownRoots(), "restView home");
    EXPECT_EQ(view->hintCount->text, "0");
}

TEST_F(ScreenFlowFixture, FirstStartShowsTheRewardOverAFreshLevelOneAndHoldsTilesAndTimeUntilItIsTaken) {
    AppConst::IsGuide = 0;  // a fresh install, tutorial included
    // StartLevel is not used here, because it clears IsFirstLoginGame and so would skip the reward
    // window.
    Click(view->startBtn);
    EXPECT_EQ(ShownRoots(), "gameView tileBox home");
    ASSERT_TRUE(WindowShown("FirstLoginRewardView"));
    EXPECT_EQ(logic->playerLevel, 1);
    EXPECT_FALSE(logic->tileList.empty());
    EXPECT_FALSE(logic->isCanCliCk);
    EXPECT_FALSE(view->isCanCalculateTime);
    EXPECT_TRUE(logic->isCanSaveData);
    // The level is already dealt behind the reward, so the countdown has its value; two seconds of
    // frames must not change it at all.
    const float before = view->curLevelRemainTime;
    Play(2);
    EXPECT_EQ(view->curLevelRemainTime, before);

    Click(InWindow("FirstLoginRewardView", "getButton"));
    EXPECT_FALSE(WindowShown("FirstLoginRewardView"));
    EXPECT_EQ(AppConst::TotalCurrencyCount, 500);
    EXPECT_EQ(AppConst::HintCount, 1);
    EXPECT_EQ(AppConst::BackstepCount, 1);
    EXPECT_EQ(AppConst::RefreshCount, 1);
    EXPECT_EQ(AppConst::IsFirstLoginGame, 0);
    EXPECT_EQ(view->hintCount->text, "1");
    EXPECT_TRUE(view->isCanCalculateTime);
    Play(1);
    EXPECT_LT(view->curLevelRemainTime, before);
}

TEST_F(ScreenFlowFixture, PauseHomeAndStartBringBackTheSameTilesBoxAndStampedCountdown) {
    StartLevel();
    Play(3);
    TileInfo* taken = nullptr;
    for (TileInfo* t : logic->tileList)
        if (logic->IsEligible(t)) taken = t;
    ASSERT_NE(taken, nullptr);
    logic->TakeTile(taken);
    Land();
    Click(view->pauseGameBtn);
    ASSERT_TRUE(WindowShown("PauseGameView"));
    EXPECT_FALSE(logic->isCanCliCk);
    // Pausing stamps the countdown into RemainLevelTime, and this is the value the resumed level
    // has to go on from.
    const float stamped = AppConst::RemainLevelTime;
    EXPECT_EQ(stamped, view->curLevelRemainTime);
    const auto board = Where(logic->tileList);
    const auto box = Where(logic->waitingToMergeTileList);
    ASSERT_EQ(box.size(), 1u);

    Click(InWindow("PauseGameView", "homeButton"));
    EXPECT_FALSE(WindowShown("PauseGameView"));
    EXPECT_EQ(ShownRoots(), "restView home");
    // Home only hides the tiles. The same objects are found again after the start, which is why
    // pointers are compared below.
    for (const Placed& p : board) EXPECT_FALSE(p.tile->gameObject().activeSelf());
    EXPECT_FALSE(view->isCanCalculateTime);
    Play(2);

    Click(view->startBtn);
    EXPECT_EQ(ShownRoots(), "gameView tileBox home");
    ASSERT_EQ(logic->tileList.size(), board.size());
    for (size_t i = 0; i < board.size(); ++i) {
        EXPECT_EQ(logic->tileList[i], board[i].tile);
        EXPECT_TRUE(board[i].tile->gameObject().activeSelf());
        EXPECT_EQ(board[i].tile->transform().position(), board[i].position);
    }
    ASSERT_EQ(logic->waitingToMergeTileList.size(), 1u);
    EXPECT_EQ(logic->waitingToMergeTileList[0], box[0].tile);
    EXPECT_TRUE(logic->isCanCliCk);
    // The click on start runs two frames of 1/60 s, about 0.033 s, which the tolerance of 0.05
    // covers. The 2 s spent on the home page would not fit in it, so they must not be counted.
    EXPECT_NEAR(view->curLevelRemainTime, stamped, 0.05f);
}

TEST_F(ScreenFlowFixture, HomeOnALossChangesNothingAndTheNextStartPlaysTheLevelAgainFromItsStart) {
    StartLevel();
    AppConst::TotalCurrencyCount = 40;
    // 0.1 s is about 6 frames and Play(0.3f) runs 18, so the countdown reaches zero and the window
    // has time to open.
    view->curLevelRemainTime = 0.1f;  // the countdown runs out
    Play(0.3f);
    EXPECT_TRUE(InWindow("SettleGameView", "fail")->activeSelf());
    EXPECT_FALSE(InWindow("SettleGameView", "victory")->activeSelf());
    EXPECT_FALSE(InWindow("SettleGameView", "continueButton")->activeSelf());
    const size_t layout = logic->completeLevelList[0].totalTileList.size();

    Click(InWindow("SettleGameView", "homeButton"));
    EXPECT_EQ(AppConst::TotalCurrencyCount, 40);
    EXPECT_EQ(AppConst::PlayerCompleteLevel, 1);
    EXPECT_EQ(AppConst::IsNewGame, 0);
    EXPECT_EQ(ShownRoots(), "restView home");

    Click(view->startBtn);
    // The board has the full tile count of the level's record again, and the countdown is back
    // above 100 instead of going on from zero.
    EXPECT_EQ(logic->tileList.size(), layout);
    EXPECT_EQ(logic->playerLevel, 1);
    EXPECT_GT(view->curLevelRemainTime, 100.0f);
}

TEST_F(ScreenFlowFixture, BackToHomeFromALevelStartedOnTheLevelPageShowsTheHomePage) {
    StartLevel();
    logic->BackToHome();
    Click(view->levelBtn);
    EXPECT_EQ(ShownRoots(), "restView level");
    logic->EnterGame();
    // ShownRoots reads each object's own active flag, so the page the level was started from is
    // still listed while restView is off.
    EXPECT_EQ(ShownRoots(), "gameView tileBox level");
    logic->BackToHome();
    EXPECT_EQ(ShownRoots(), "restView home");
    logic->BackToLevelPage();
    EXPECT_EQ(ShownRoots(), "restView level");
}

TEST_F(ScreenFlowFixture, EscapePausesAndClosesTheTopWindowAndEnterPressesItsMainButton) {
    StartLevel();
    Key("Escape");
    EXPECT_TRUE(WindowShown("PauseGameView"));
    EXPECT_FALSE(view->isCanCalculateTime);
    Key("Escape");
    EXPECT_FALSE(WindowShown("PauseGameView"));
    EXPECT_TRUE(view->isCanCalculateTime);
    // This second pause is for Return, which closes the window through its main button instead.
    Key("Escape");
    Key("Return");
    EXPECT_FALSE(WindowShown("PauseGameView"));
    logic->BackToHome();
    Click(view->shopBtn);
    ASSERT_TRUE(WindowShown("ShopView"));
    Key("Escape");
    EXPECT_FALSE(WindowShown("ShopView"));
    Key("Escape");  // nothing to close and no level in play: nothing happens
    EXPECT_FALSE(WindowShown("PauseGameView"));
}

TEST_F(ScreenFlowFixture, PropKeysPressThePropButtonsOnlyWhileALevelIsPlayed) {
    StartLevel();
    AppConst::HintCount = 2;
    AppConst::BackstepCount = 2;
    Key("H");
    Land();
    EXPECT_EQ(AppConst::HintCount, 1);
    // Two tiles of different faces in the box, then the last one goes back.
    std::vector<TileInfo*> taken;
    // The loop walks a copy of the list, so changes TakeTile makes to logic->tileList cannot upset
    // it. IsEligible is asked afresh for each tile, since taking one can change the answer for
    // others.
    for (TileInfo* t : std::vector<TileInfo*>(logic->tileList)) {
        if (taken.size() == 2 || !logic->IsEligible(t)) continue;
        // Equal faces are skipped so that no group can form and both tiles stay in the box.
        if (!taken.empty() && SameFace(*taken[0], *t)) continue;
        logic->TakeTile(t);
        taken.push_back(t);
        Land();
    }
    ASSERT_EQ(logic->waitingToMergeTileList.size(), 2u);
    Key("Backspace");
    Land();
    EXPECT_EQ(AppConst::BackstepCount, 1);
    EXPECT_EQ(logic->waitingToMergeTileList.size(), 1u);
    Click(view->pauseGameBtn);
    Key("H");  // under the pause window the keys belong to the window
    EXPECT_EQ(AppConst::HintCount, 1);
}

TEST_F(ScreenFlowFixture, AQuickClickOnTheStartButtonDoesNotAlsoTakeTheTileUnderIt) {
    AppConst::IsFirstLoginGame = 0;  // no reward window over the board
    // A one-row board whose middle tile lies under the start button (design y -40).
    FirstFloorTilePos row;
    row.firstFloorTileList = {{11, 5}, {11, 9}, {11, 13}};
    logic->firstFloorTilePos.allFirstFloorTilePosList = {row};
    // Press and release in one frame, as a scripted click or a fast tap at a low frame rate;
    // the start button lies over the middle of the board.
    platform::RawEvent e;
    e.position = platform::Canvas::ToScreen(view->startBtn->transform().position(), backend.ScreenSize());
    e.button = 1;
    e.kind = platform::RawEvent::Kind::MouseDown;
    backend.Push(e);
    e.kind = platform::RawEvent::Kind::MouseUp;
    backend.Push(e);
    // Both events reach the game in this single frame, while the fixture's Click puts a frame
    // between them. The level starts from the click, and the same press must not also count on the
    // board that has just been dealt.
    Frame();
    ASSERT_FALSE(logic->tileList.empty());  // the level started
    bool tileUnderButton = false;
    // The click's screen point is turned into a board position to prove that an uncovered tile
    // lies there; without this the empty box below would prove nothing.
    const platform::Vector3 world = platform::Camera::main()->ScreenToWorldPoint(e.position);
    for (TileInfo* t : logic->tileList) {
        const platform::Vector3 p = t->transform().position();
        // A tile counts when its centre is within 0.44 across and 0.48 up or down of the point:
        // 0.3 off both ways is a hit, 0.5 off in either is not.
        tileUnderButton |= !t->isUperFloorPlacedTile && std::abs(p.x - world.x) < 0.44f && std::abs(p.y - world.y) < 0.48f;
    }
    ASSERT_TRUE(tileUnderButton) << "the dealt board should have an uncovered tile under the button";
    EXPECT_TRUE(logic->waitingToMergeTileList.empty());
    EXPECT_TRUE(logic->curLevelTotalMove.empty());
}
