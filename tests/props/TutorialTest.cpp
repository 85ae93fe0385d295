// The guided lessons of levels 1 to 4, played frame by frame on dealt levels with real taps:
// the level-1 lesson tiles one after the other, the free prop lessons of levels 2 to 4,
// buttons pressed early or on the wrong level, and no lesson once the tutorial is done.
#include "platform/core/LogCapture.h"
#include "platform/ui/Canvas.h"
#include "props/PropsFixture.h"

namespace {
// Plays the lessons against progress flags held in AppConst, which a test sets before NewLevel so
// that the level starts with the right lesson pending. On level 1 the lesson locks tiles one by
// one through isCanClicked; on levels 2 to 4 two picks of different faces and one frame bring up a
// pointer and close the whole board through isCanCliCk until the lesson's button is pressed. A
// prop used as a lesson leaves its count alone, and the refresh lesson sets IsGuide, which ends
// the tutorial.
class Tutorial : public PropsFixture {
protected:
    void SetUp() override {
        PropsFixture::SetUp();
        // Has to follow the base SetUp, which sets IsGuide to 1 and so turns the lessons off.
        AppConst::IsGuide = 0;
        // Five of each, so a free prop still reads 5 and a charged one reads 4.
        AppConst::HintCount = AppConst::BackstepCount = AppConst::RefreshCount = 5;
    }
    // Flags as a player has them when reaching `level` through the lessons before it.
    void LessonsDoneBefore(int level) {
        // Level 3, for example, gives first guide 1, hint 1 and backstep 0. IsGuideRefresh is left
        // as it is, so a test that repeats level 4 has to clear it itself.
        AppConst::IsFirstGuide = level > 1;
        AppConst::IsGuideHint = level > 2;
        AppConst::IsGuideBackstep = level > 3;
    }
    // An uncovered, clickable board tile whose face differs from `other`'s.
    TileInfo* Pickable(const TileInfo* other = nullptr) const {
        // The first match in list order wins; nullptr means that no tile fits.
        for (TileInfo* t : logic->tileList)
            if (logic->IsEligible(t) && (!other || !SameFace(*t, *other))) return t;
        return nullptr;
    }
    // Two picks of different faces by tap, then one frame for the tutorial to see them.
    std::pair<TileInfo*, TileInfo*> PickTwo() {
        TileInfo* first = Pickable();
        Tap(first);
        // A different face keeps the picks in two groups, so a hint completes the first pick's
        // face and leaves the second in the box.
        TileInfo* second = Pickable(first);
        Tap(second);
        Frame();
        return {first, second};
    }
    bool PropPointerShown() const { return view->guideFinger->activeSelf(); }
    bool TilePointerShown() const { return view->guideFinger2->activeSelf(); }
    // at() throws on an index outside the lesson, and the reference gives nullptr once its tile
    // has merged.
    TileInfo* Lesson(size_t i) const { return logic->guideTiles.at(i).Get(); }
};
}  // namespace

TEST_F(Tutorial, LevelOneLeadsThroughOneTripleTileByTile) {
    NewLevel(1);
    ASSERT_EQ(logic->guideTiles.size(), 3u);
    EXPECT_EQ(AppConst::IsFirstGuide, 1);
    EXPECT_TRUE(TilePointerShown());
    for (const TileInfo* t : logic->tileList) EXPECT_FALSE(t->isCanClicked);
    TileInfo* other = nullptr;
    // The tile must be uncovered, so that a refused tap is due to the lesson and not to a cover.
    // Without a break the last match is kept.
    for (TileInfo* t : logic->tileList)
        if (!t->isUperFloorPlacedTile && !SameFace(*t, *Lesson(0))) other = t;
    ASSERT_NE(other, nullptr);

    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        TileInfo* lesson = Lesson(i);
        Tap(lesson);  // too early: its pointer is still showing the way
        // Before step i the box holds exactly the i lesson tiles already taken, so an unchanged
        // size shows that the tap was ignored.
        EXPECT_EQ(logic->waitingToMergeTileList.size(), i);
        Play(3);
        EXPECT_TRUE(lesson->isCanClicked);
        // Only the lesson tile has been unlocked by now; a tile of another face is still refused.
        Tap(other);
        EXPECT_EQ(logic->waitingToMergeTileList.size(), i);
        Tap(lesson);
        EXPECT_TRUE(InBox(lesson));
        Frame();
        if (i < 2) {
            // The next pointer starts on the next lesson tile.
            EXPECT_TRUE(TilePointerShown());
            // The pointer stands 0.4 to the right of its tile; the tolerance leaves room for what
            // it has moved in the one frame since it appeared.
            EXPECT_NEAR(view->guideFinger2->transform().position().x, Lesson(i + 1)->curPos.x + 0.4f, 0.05f);
            EXPECT_FALSE(Lesson(i + 1)->isCanClicked);
        }
    }
    Land();
    // One more frame after the merge lets the tutorial see that the lesson is over and unlock the
    // board.
    Frame();
    EXPECT_TRUE(logic->waitingToMergeTileList.empty());
    EXPECT_FALSE(TilePointerShown());
    for (const TileInfo* t : logic->tileList) EXPECT_TRUE(t->isCanClicked);
    Tap(other);
    EXPECT_TRUE(InBox(other));
}

TEST_F(Tutorial, TheFirstLessonWaitsUntilTheBoardAcceptsClicks) {
    // Set before the level is dealt, so the lesson finds the board closed from its first frame on.
    logic->isCanCliCk = false;  // the first-login reward window is up
    NewLevel(1);
    Play(1);
    // The flag stays 0 while the lesson waits; were it set here, the lesson would count as given
    // and never start.
    EXPECT_EQ(AppConst::IsFirstGuide, 0);
    EXPECT_FALSE(TilePointerShown());
    logic->isCanCliCk = true;
    Frame();
    EXPECT_EQ(AppConst::IsFirstGuide, 1);
    EXPECT_TRUE(TilePointerShown());
}

TEST_F(Tutorial, ALevelOneBoardWithoutAnUncoveredTripleIsPlayedFreely) {
    platform::LogCapture log;
    Place(1, 5, 3, "A");
    Place(1, 5, 7, "B");
    Place(1, 5, 11, "A");
    Place(1, 5, 15, "B");
    Place(1, 9, 3, "A");
    Place(2, 9, 3, "C");  // covers the third A
    ShowBoard();
    // A hand-made board does not come from a dealt level, so the level number is set directly and
    // the next frame makes the tutorial look for a triple. It finds two A, two B and one C
    // uncovered.
    logic->playerLevel = 1;
    Frame();
    // A skipped lesson is marked as given too, so it is not tried again later in the level.
    EXPECT_EQ(AppConst::IsFirstGuide, 1);
    EXPECT_TRUE(logic->guideTiles.empty());
    EXPECT_FALSE(TilePointerShown());
    for (const TileInfo* t : logic->tileList) EXPECT_TRUE(t->isCanClicked);
    EXPECT_TRUE(log.Has("guide: no face has three uncovered tiles; the first lesson is skipped"));
    Play(4);
    EXPECT_FALSE(TilePointerShown());
    TileInfo* b = logic->tileList[1];
    Tap(b);
    EXPECT_TRUE(InBox(b));
}

TEST_F(Tutorial, EveryLevelOneLayoutUncoversATripleOfItsThreeFaces) {
    // With three faces, seven uncovered tiles always hold three of one face, so the first
    // lesson can always be given on the authored layouts.
    for (const FirstFloorTilePos& record : logic->firstFloorTilePos.allFirstFloorTilePosList) {
        Generate(record, 2);
        size_t uncovered = 0;
        for (const TileInfo* t : logic->tileList) uncovered += !t->isUperFloorPlacedTile;
        // Six would not be enough: they could split 2 + 2 + 2.
        EXPECT_GE(uncovered, 7u) << "a layout with " << record.firstFloorTileList.size() << " cells on floor 1";
    }
}

TEST_F(Tutorial, LevelTwoShowsTheHintButtonAndTheHintIsFree) {
    LessonsDoneBefore(2);
    NewLevel(2);
    const auto [first, second] = PickTwo();
    EXPECT_FALSE(logic->isCanCliCk);
    EXPECT_TRUE(PropPointerShown());
    // Chosen before the hint and with a face other than the first pick's, so the hint cannot take
    // it and it is still on the board for the tap after the lesson.
    TileInfo* more = Pickable(first);
    Play(3);
    EXPECT_TRUE(PropPointerShown());
    EXPECT_NEAR(view->guideFinger->transform().localPosition.x, view->hintBtn->transform().localPosition.x + 50, 1);
    EXPECT_NEAR(view->guideFinger->transform().localPosition.y, view->hintBtn->transform().localPosition.y - 15, 1);
    Tap(more);  // the board waits for the button
    EXPECT_EQ(logic->waitingToMergeTileList.size(), 2u);

    view->OnHintBtnClick();
    EXPECT_EQ(AppConst::HintCount, 5);
    EXPECT_EQ(AppConst::IsGuideHint, 1);
    EXPECT_TRUE(logic->isCanCliCk);
    EXPECT_FALSE(PropPointerShown());
    // Two picks plus the two tiles that complete the first pick's face; those three merge on
    // landing and the second pick remains.
    EXPECT_EQ(logic->waitingToMergeTileList.size(), 4u);
    Land();
    EXPECT_EQ(logic->waitingToMergeTileList, (std::vector<TileInfo*>{second}));
    Tap(more);
    EXPECT_TRUE(InBox(more));
    Play(4);
    EXPECT_FALSE(PropPointerShown());
}

TEST_F(Tutorial, TheHintPressedEarlyIsAppliedAtOnceAndItsLessonNeverShows) {
    LessonsDoneBefore(2);
    NewLevel(2);
    view->OnHintBtnClick();  // empty box: a whole triple
    EXPECT_EQ(logic->waitingToMergeTileList.size(), 3u);
    EXPECT_EQ(AppConst::IsGuideHint, 1);
    EXPECT_EQ(AppConst::HintCount, 5);
    Land();
    // The same two picks that would bring up the lesson, had the early press not already marked it
    // as given.
    PickTwo();
    Play(3);
    EXPECT_FALSE(PropPointerShown());
    EXPECT_TRUE(logic->isCanCliCk);
}

TEST_F(Tutorial, LevelThreeBackstepReturnsTheLastPickForFree) {
    LessonsDoneBefore(3);
    NewLevel(3);
    const auto [first, second] = PickTwo();
    EXPECT_FALSE(logic->isCanCliCk);
    EXPECT_TRUE(PropPointerShown());
    Play(3);
    view->OnBackstepBtnClick();
    EXPECT_TRUE(OnBoard(second));
    EXPECT_EQ(logic->waitingToMergeTileList, (std::vector<TileInfo*>{first}));
    EXPECT_EQ(AppConst::IsGuideBackstep, 1);
    EXPECT_EQ(AppConst::BackstepCount, 5);
    EXPECT_TRUE(view->isBackstep);
    EXPECT_TRUE(logic->isCanCliCk);
    // The tutorial goes on after this lesson; it ends with the refresh on level 4.
    EXPECT_EQ(AppConst::IsGuide, 0);
}

TEST_F(Tutorial, LevelFourRefreshDealsTheBoardAnewAndEndsTheTutorial) {
    LessonsDoneBefore(4);
    NewLevel(4);
    PickTwo();
    EXPECT_TRUE(PropPointerShown());
    // Counted after the picks, because a taken tile leaves tileList and its face is no longer part
    // of the deal.
    const auto counts = FaceCounts(logic->tileList);
    Play(3);
    view->OnRefreshBtnClick();
    EXPECT_EQ(FaceCounts(logic->tileList), counts);
    EXPECT_EQ(AppConst::IsGuideRefresh, 1);
    EXPECT_EQ(AppConst::IsGuide, 1);
    EXPECT_EQ(AppConst::RefreshCount, 5);
    EXPECT_TRUE(view->isRefresh);
    EXPECT_TRUE(logic->isCanCliCk);
    Play(1);
    EXPECT_FALSE(PropPointerShown());
}

// The lesson's button touched while the pointer still blinks on it, at a moment of each
// blink phase: the pointer goes away and stays away for the rest of the level.
TEST_F(Tutorial, APointerSentBackDuringItsBlinksStaysAway) {
    struct Lesson {
        int level;
        // A pointer to member lets one loop body reach a different button of the view for each
        // level.
        platform::Button* GameView::*button;
    };
    for (const Lesson lesson : {Lesson{2, &GameView::hintBtn}, Lesson{3, &GameView::backstepBtn},
                                Lesson{4, &GameView::refreshBtn}})
        for (float after : {0.2f, 1.1f, 1.5f, 2.5f}) {
            SCOPED_TRACE(testing::Message() << "level " << lesson.level << ", pressed " << after << " s in");
            // Twelve runs share these flags, so each one starts by putting them back. Answering
            // level 4 sets IsGuide to 1, and without this line its three later runs would show no
            // lesson.
            AppConst::IsGuide = 0;
            LessonsDoneBefore(lesson.level);
            AppConst::IsGuideRefresh = 0;
            // The logic object has lesson flags of its own beside those in AppConst, and they are
            // cleared as well.
            logic->isGuideHint = logic->isGuideBackstep = logic->isGuideRefresh = false;
            NewLevel(lesson.level);
            PickTwo();
            ASSERT_TRUE(PropPointerShown());
            Play(after);
            const platform::Button* button = view->*lesson.button;
            // The button's place is turned into screen coordinates because the press goes in as
            // raw touch events, through the engine's input, and not by calling the click handler.
            const platform::Vector2 at = platform::Canvas::ToScreen(button->transform().position(), backend.ScreenSize());
            for (const platform::RawEvent& e : touchScreen.Down(1, at)) engine.Inject(e);
            Frame();
            Frame();
            for (const platform::RawEvent& e : touchScreen.Up(1, at)) engine.Inject(e);
            Frame();
            // Shows that the press reached the button; the pointer's absence below is then the
            // result of an answered lesson.
            ASSERT_TRUE(logic->isCanCliCk) << "the lesson was answered";
            // 300 frames, five seconds at 60 frames a second, so blinks still pending from before
            // the press would have time to show.
            for (int f = 0; f < 5 * 60; ++f) {
                Frame();
                ASSERT_FALSE(PropPointerShown()) << f << " frames later";
            }
        }
}

TEST_F(Tutorial, ButtonsWithoutALessonOnTheirLevelDoNothing) {
    platform::LogCapture quiet;  // replaying a level reports its record exists
    struct Case {
        int level;
        // The lambdas below capture nothing, so they convert to this plain function pointer.
        void (*click)(GameView&);
    };
    const auto hint = [](GameView& v) { v.OnHintBtnClick(); };
    const auto backstep = [](GameView& v) { v.OnBackstepBtnClick(); };
    const auto refresh = [](GameView& v) { v.OnRefreshBtnClick(); };
    for (const Case& c : {Case{1, hint}, Case{1, backstep}, Case{1, refresh}, Case{3, hint}, Case{2, refresh},
                          Case{4, backstep}}) {
        SCOPED_TRACE(c.level);
        LessonsDoneBefore(c.level);
        NewLevel(c.level);
        // One pick gives a backstep or a hint something to act on, while a second would start the
        // level's own lesson. Level 1 gets none, since its tiles are locked by the lesson.
        if (c.level > 1) {
            Tap(Pickable());
            Land();
        }
        const std::vector<TileInfo*> board = logic->tileList;
        const std::vector<TileInfo*> box = logic->waitingToMergeTileList;
        std::vector<Picture> faces;
        for (const TileInfo* t : board) faces.push_back(t->tileSprite);
        c.click(*view);
        Frame();
        EXPECT_EQ(logic->tileList, board);
        EXPECT_EQ(logic->waitingToMergeTileList, box);
        // Faces are compared tile by tile, since a refresh would keep the same tiles in the same
        // order and change only their pictures.
        for (size_t i = 0; i < board.size(); ++i) EXPECT_EQ(board[i]->tileSprite, faces[i]);
        EXPECT_EQ(AppConst::HintCount + AppConst::BackstepCount + AppConst::RefreshCount, 15);
        // The flags still add up to what LessonsDoneBefore set: 0 on levels 1 and 2, 1 on level 3,
        // 2 on level 4. The button pressed has added none.
        EXPECT_EQ(AppConst::IsGuideHint + AppConst::IsGuideBackstep + AppConst::IsGuideRefresh,
                  static_cast<int>(c.level > 2) + static_cast<int>(c.level > 3));
        EXPECT_EQ(AppConst::IsGuide, 0);
    }
}

TEST_F(Tutorial, AfterTheTutorialNoLessonShowsAndPropsUseTheirCounts) {
    AppConst::IsGuide = 1;
    for (int level : {1, 2, 3, 4}) {
        SCOPED_TRACE(level);
        NewLevel(level);
        // These picks would bring up the prop lesson on levels 2 to 4 if the tutorial were still
        // running.
        PickTwo();
        Play(3);
        EXPECT_FALSE(PropPointerShown());
        EXPECT_FALSE(TilePointerShown());
        EXPECT_TRUE(logic->isCanCliCk);
        for (const TileInfo* t : logic->tileList) EXPECT_TRUE(t->isCanClicked);
    }
    EXPECT_EQ(AppConst::IsFirstGuide, 0);
    view->OnHintBtnClick();
    // The two picks on level 4 are still in the box, so the hint has a face to complete and is
    // charged: 5 - 1 = 4.
    EXPECT_EQ(AppConst::HintCount, 4);
}
