// The tutorial's pointers as a player sees them: the prop pointer's approach and blinking on
// a button and its hidden return, and the tile pointer's shuttle that frees its lesson tile.
#include <cmath>

#include "screens/GameScreenFixture.h"

namespace {
class GuidePointer : public GameScreenFixture {
protected:
    // Frames of 0.05 s for `seconds` of game time.
    void PlayFor(float seconds) {
        for (int n = static_cast<int>(std::lround(seconds / 0.05f)); n > 0; --n) Frame(0.05f);
    }
    static void ExpectNear(platform::Vector3 a, platform::Vector3 b) {
        EXPECT_NEAR(a.x, b.x, 0.02f);
        EXPECT_NEAR(a.y, b.y, 0.02f);
    }
};
}  // namespace

TEST_F(GuidePointer, ThePropPointerMovesOntoTheButtonBlinksThreeTimesAndStays) {
    platform::GameObject* finger = view->guideFinger;
    ASSERT_FALSE(finger->activeSelf());
    const platform::Vector3 button = view->hintBtn->transform().localPosition;
    view->MoveGuideFinger(button);
    EXPECT_TRUE(finger->activeSelf());
    struct Sample {
        float at;  // seconds since the routine began
        bool shown;
    };
    float now = 0;
    for (const Sample& s : {Sample{0.7f, true}, Sample{1.15f, false}, Sample{1.55f, true}, Sample{1.95f, false},
                            Sample{2.35f, true}, Sample{2.75f, false}, Sample{3.5f, true}, Sample{6.0f, true}}) {
        PlayFor(s.at - now);
        now = s.at;
        EXPECT_EQ(finger->activeSelf(), s.shown) << "at " << s.at;
    }
    ExpectNear(finger->transform().localPosition, button + platform::Vector3{50, -15, 0});
}

TEST_F(GuidePointer, ThePropPointerGoesHomeHidden) {
    platform::GameObject* finger = view->guideFinger;
    const platform::Vector3 rest = finger->transform().localPosition;
    view->fingerPos = rest;
    view->MoveGuideFinger(view->refreshBtn->transform().localPosition);
    PlayFor(3);
    ASSERT_TRUE(finger->activeSelf());
    view->MoveFingerBack();
    EXPECT_FALSE(finger->activeSelf());
    PlayFor(0.6f);
    EXPECT_FALSE(finger->activeSelf());
    ExpectNear(finger->transform().localPosition, rest);
}

TEST_F(GuidePointer, TheTilePointerShuttlesThreeTimesThenFreesItsTile) {
    TileInfo* tile = Place(1, 5, 9, "A");
    ShowBoard();
    tile->isCanClicked = false;
    logic->guideTiles = {tile};
    platform::GameObject* finger = view->guideFinger2;
    const platform::Vector3 onTile = tile->curPos + platform::Vector3{0.4f, -0.3f, 0};
    const platform::Vector3 slot = logic->tileBoxFirstTilePos->transform().position();
    view->MoveFingerArround(tile->curPos, slot, 0);
    EXPECT_TRUE(finger->activeSelf());
    ExpectNear(finger->transform().position(), onTile);
    // Quarter-second frames land exactly on the ends of the half-second legs.
    for (int quarter = 1; quarter <= 11; ++quarter) {
        Frame(0.25f);
        SCOPED_TRACE(quarter);
        if (quarter % 2 == 0) ExpectNear(finger->transform().position(), quarter % 4 == 2 ? slot : onTile);
        EXPECT_FALSE(tile->isCanClicked);
    }
    Frame(0.25f);
    Frame(0.25f);
    EXPECT_TRUE(tile->isCanClicked);
    ExpectNear(finger->transform().position(), onTile);
    EXPECT_TRUE(finger->activeSelf());  // it stays until the next lesson tile or the end
    view->SetFingerStatus(false);
    EXPECT_FALSE(finger->activeSelf());
}
