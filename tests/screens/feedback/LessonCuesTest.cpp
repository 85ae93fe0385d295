// The lessons in words: the level-1 line while its triple is taught, one line per prop
// lesson saying what the prop does, gone when the lesson is, and a shake for a tap on a
// tile the lesson holds back.
#include "platform/data/Settings.h"
#include "platform/TempFolder.h"
#include "props/PropsFixture.h"
#include "screens/feedback/LessonCues.h"
#include "screens/feedback/MotionSetting.h"

namespace {
class Lessons : public PropsFixture {
protected:
    tilestack_test::TempFolder folder{"lessons"};

    void SetUp() override {
        platform::Settings::Shared().Open(folder.Path() / "settings.json");
        PropsFixture::SetUp();
        view->EnterGame();
        // 0 leaves the tutorial still to be done, so level 1 teaches its triple; 1 marks it as
        // finished.
        AppConst::IsGuide = 0;
        // Each prop has uses in stock, so a lesson's button has something to spend when it is
        // pressed.
        AppConst::HintCount = AppConst::BackstepCount = AppConst::RefreshCount = 5;
    }
    void TearDown() override {
        PropsFixture::TearDown();
        platform::Settings::Shared().Open({});
    }
    // A missing line and a hidden one both read as empty, so comparing with "" asks only whether
    // the player sees any words.
    std::string Line() const {
        platform::GameObject* line = platform::SceneManager::Current().FindByName("lessonLine");
        if (!line || !line->activeInHierarchy()) return "";
        return TextOf(platform::SceneManager::Current().FindByName("lessonText")->GetComponent<platform::Text>());
    }
    // The first tile the rules let the player take; given another tile, the first whose face
    // differs from it. Null when there is none.
    TileInfo* Pickable(const TileInfo* other = nullptr) const {
        for (TileInfo* t : logic->tileList)
            if (logic->IsEligible(t) && (!other || !SameFace(*t, *other))) return t;
        return nullptr;
    }
    // An uncovered board tile that is none of the lesson's.
    TileInfo* HeldBack() const {
        // Covered tiles are passed over because the board's own rules already block them. What
        // remains is held back by the lesson alone, which is the case that should shake.
        for (TileInfo* t : logic->tileList) {
            bool lesson = false;
            for (const auto& g : logic->guideTiles) lesson = lesson || g.Get() == t;
            if (!t->isUperFloorPlacedTile && !lesson) return t;
        }
        return nullptr;
    }
    // Signed distance from the tile's resting place, curPos, so it is zero whenever the tile is at
    // home.
    float Offset(const TileInfo* t) const { return t->transform().position().x - t->curPos.x; }
    // The largest sideways offset of the tile over the next `seconds`.
    float Sway(const TileInfo* t, float seconds) {
        float most = 0;
        for (int n = static_cast<int>(seconds * 60); n > 0; --n) {
            Frame();
            // The absolute value lets a swing to either side count. A result of exactly 0 means
            // the tile was at home in every sampled frame.
            most = std::max(most, std::abs(Offset(t)));
        }
        return most;
    }
};
}  // namespace

TEST_F(Lessons, LevelOneSaysWhatToDoUntilItsTripleHasMerged) {
    EXPECT_EQ(Line(), "");
    NewLevel(1);
    Frame();
    EXPECT_EQ(Line(), "Tap three of the same to clear them");
    for (size_t i = 0; i < 3; ++i) {
        Play(3);
        Tap(logic->guideTiles[i].Get());
        Frame();
    }
    // Only one frame has passed since the third tap, so the triple is in the tray but not yet
    // merged; the second played next lets it finish.
    EXPECT_EQ(Line(), "Tap three of the same to clear them") << "until the three have merged";
    Play(1);
    EXPECT_TRUE(logic->waitingToMergeTileList.empty());
    EXPECT_EQ(Line(), "");
}

TEST_F(Lessons, EachPropLessonSaysWhatItsPropDoesUntilItsButtonIsPressed) {
    struct Case {
        int level;
        const char* line;
        // A pointer to a member, so the table can name each button without an object; it is
        // applied to the current view inside the loop.
        platform::Button* GameView::*button;
    };
    const Case cases[] = {{2, "Hint takes a matching tile for you", &GameView::hintBtn},
                          {3, "Undo puts your last tile back", &GameView::backstepBtn},
                          {4, "Shuffle deals the board's faces anew", &GameView::refreshBtn}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        AppConst::IsFirstGuide = 1;
        // Marks the lessons of earlier levels as done, so only this level's own is due: level 2
        // has neither flag set, level 3 has the hint's, level 4 has both.
        AppConst::IsGuideHint = c.level > 2;
        AppConst::IsGuideBackstep = c.level > 3;
        NewLevel(c.level);
        EXPECT_EQ(Line(), "") << "no line before the lesson starts";
        TileInfo* first = Pickable();
        Tap(first);
        // The second tile has another face than the first, so the tray holds two unlike tiles when
        // the lesson begins.
        Tap(Pickable(first));
        Frame();
        Frame();
        EXPECT_EQ(Line(), c.line);
        (view->*c.button)->onClick.Invoke();
        Frame();
        EXPECT_EQ(Line(), "");
    }
}

TEST_F(Lessons, ATapOnAHeldBackTileShakesItAndLeavesItInPlace) {
    NewLevel(1);
    Frame();
    TileInfo* other = HeldBack();
    ASSERT_NE(other, nullptr);
    // A copy from before the first tap, so the final check would notice even if curPos itself had
    // shifted.
    const platform::Vector3 home = other->curPos;
    Tap(other);
    // Watches a little past the end of the shake and asks for only half its reach, since frames
    // 1/60 s apart can miss the exact peak.
    EXPECT_GT(Sway(other, LessonCues::kShakeSeconds + 0.1f), LessonCues::kShakeReach * 0.5f);
    EXPECT_TRUE(logic->tileList.end() != std::find(logic->tileList.begin(), logic->tileList.end(), other));
    // Taps in quick succession never walk it away from its place.
    for (int i = 0; i < 4; ++i) {
        Tap(other);
        Play(0.05f);
    }
    // Gives the last shake time to settle before the position is compared.
    Play(0.5f);
    EXPECT_NEAR(other->transform().position().x, home.x, 1e-4);
    EXPECT_NEAR(other->transform().position().y, home.y, 1e-4);
}

TEST_F(Lessons, ATakenTileAndATapOnceTheLessonIsOverDoNotShake) {
    NewLevel(1);
    Play(3.1f);
    TileInfo* lesson = logic->guideTiles[0].Get();
    Tap(lesson);
    // A tile that belongs to the lesson goes into the tray like any other, so it has no reason to
    // shake.
    EXPECT_TRUE(InBox(lesson));
    AppConst::IsGuide = 1;  // the tutorial done: every tile plays by the board's rules
    TileInfo* covered = nullptr;
    for (TileInfo* t : logic->tileList)
        if (t->isUperFloorPlacedTile) covered = t;
    ASSERT_NE(covered, nullptr);
    Tap(covered);
    // Refused for being covered, not by a lesson, so it must not move at all; hence the exact
    // zero.
    EXPECT_EQ(Sway(covered, 0.3f), 0.0f);
}

TEST_F(Lessons, ReducedMotionKeepsTheLineButDropsTheShake) {
    // Set before the level starts, so the line and the tap are both handled with reduced motion in
    // force.
    MotionSetting::SetReduced(true);
    NewLevel(1);
    Frame();
    EXPECT_EQ(Line(), "Tap three of the same to clear them");
    TileInfo* other = HeldBack();
    Tap(other);
    EXPECT_EQ(Sway(other, 0.3f), 0.0f);
}
