// The game screen as the board's listener in the game scene: it is the controller's screen
// from the moment it wakes, plays the sounds the rules make due on real taps, and takes
// itself off when it goes, so the controller never tells a screen that is gone.
#include "screens/AudioManager.h"
#include "screens/GameScreenFixture.h"

namespace {
class ScreenHears : public GameScreenFixture {
protected:
    int Plays(const char* clip) const { return backend.Recorder().PlayCount(clip); }
};
}  // namespace

TEST_F(ScreenHears, TapsAndTheirMergePlayTheTileClickAndTheChime) {
    AppConst::IsGuide = 1;
    std::vector<TileInfo*> triple{Place(1, 5, 3, "A"), Place(1, 5, 7, "A"), Place(1, 5, 11, "A")};
    Place(1, 9, 3, "B");
    ShowBoard();
    for (TileInfo* t : triple) Tap(t);
    EXPECT_EQ(Plays(AudioManager::kTileClip), 3);
    EXPECT_EQ(Plays(AudioManager::kMergeClip), 0) << "the merge waits for the landing";
    Land();
    EXPECT_TRUE(logic->waitingToMergeTileList.empty());
    EXPECT_EQ(Plays(AudioManager::kMergeClip), 3);
}

TEST_F(ScreenHears, AScreenThatGoesIsNoLongerTold) {
    ASSERT_EQ(GameView::Of(*logic), view);
    platform::GameObject::Destroy(&view->gameObject());
    Frame();
    EXPECT_EQ(logic->gameView, nullptr);
    EXPECT_EQ(GameView::Of(*logic), nullptr);
    AppConst::PlayerCompleteLevel = 3;
    logic->CreateNewGame();  // a fresh countdown is due: nobody is there to hear it
    EXPECT_FALSE(logic->tileList.empty());
}
