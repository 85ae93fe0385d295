// The result window's show: a win plays its sting and brings the earned stars in one by
// one, each with its chime; a loss plays the loss sting; reduced motion shows the stars at
// once; a window closed early leaves the stars whole for the next result.
#include "platform/data/Settings.h"
#include "platform/TempFolder.h"
#include "screens/ScreenFlowFixture.h"
#include "screens/feedback/FeedbackAudio.h"
#include "screens/feedback/MotionSetting.h"
#include "screens/feedback/ResultCues.h"

namespace {
// Fixture for the result window's show. The settings open on a file in the temporary folder before
// the base SetUp, so the scene starts on them. TearDown runs the other way round: the scene goes
// first and the shared settings are reopened after it.
class ResultShow : public ScreenFlowFixture {
protected:
    tilestack_test::TempFolder folder{"result-show"};
    void SetUp() override {
        platform::Settings::Shared().Open(folder.Path() / "settings.json");
        ScreenFlowFixture::SetUp();
        StartLevel();
    }
    void TearDown() override {
        ScreenFlowFixture::TearDown();
        platform::Settings::Shared().Open({});
    }
    int Plays(const std::string& clip) const { return backend.Recorder().PlayCount(clip); }
    // Looks the window up afresh on each call, so a test keeps no pointer across HideWindow and
    // ShowWindow.
    ResultCues* Cues() const { return WindowOf<ResultCues>("SettleGameView"); }
    // How many of the earned stars have come in (full size).
    int StarsIn() const {
        int n = 0;
        // The comparison adds 0 or 1. A star still growing stays under 0.99 and is not counted.
        for (platform::GameObject* s : Cues()->EarnedStars()) n += s->transform().localScale.x > 0.99f;
        return n;
    }
    // Sums the three star clips, so the total cannot tell which star chimed.
    int Chimes() const {
        return Plays(FeedbackAudio::StarClipFor(0)) + Plays(FeedbackAudio::StarClipFor(1)) + Plays(FeedbackAudio::StarClipFor(2));
    }
};
}  // namespace

TEST_F(ResultShow, AWinStingsAndItsStarsFlyInOneByOneWithAChimeEach) {
    Win(3);
    EXPECT_EQ(Plays(FeedbackAudio::kWinClip), 1);
    EXPECT_EQ(Plays(FeedbackAudio::kLossClip), 0);
    ASSERT_EQ(Cues()->EarnedStars().size(), 3u);
    EXPECT_EQ(StarsIn(), 0) << "they wait to come in";
    // The first star's delay plus its flight, with 0.05 s to spare. The later waits are one star
    // step long and so keep the same margin.
    Play(ResultCues::kFirstStarSeconds + ResultCues::kStarFlySeconds + 0.05f);
    EXPECT_EQ(StarsIn(), 1);
    EXPECT_EQ(Chimes(), 1);
    Play(ResultCues::kStarStepSeconds);
    EXPECT_EQ(StarsIn(), 2);
    EXPECT_EQ(Chimes(), 2);
    Play(ResultCues::kStarStepSeconds);
    EXPECT_EQ(StarsIn(), 3);
    EXPECT_EQ(Chimes(), 3);
    // A total of 3 could also be one clip played three times; this checks one play of each.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Plays(FeedbackAudio::StarClipFor(i)), 1) << "star " << i;
}

TEST_F(ResultShow, TwoStarsBringTwoChimes) {
    Win(2);
    Play(2.0f);
    EXPECT_EQ(Cues()->EarnedStars().size(), 2u);
    EXPECT_EQ(StarsIn(), 2);
    EXPECT_EQ(Chimes(), 2);
}

TEST_F(ResultShow, ALossPlaysTheLossStingAndNoStars) {
    Win(0);
    Play(2.0f);
    EXPECT_EQ(Plays(FeedbackAudio::kLossClip), 1);
    EXPECT_EQ(Plays(FeedbackAudio::kWinClip), 0);
    EXPECT_EQ(Chimes(), 0);
}

TEST_F(ResultShow, ReducedMotionShowsTheStarsAtOnceAndStillChimes) {
    // Set before the win, so the whole show runs under reduced motion.
    MotionSetting::SetReduced(true);
    Win(3);
    // One frame is enough for full size, while the chimes below still wait for their times.
    Frame();
    EXPECT_EQ(StarsIn(), 3);
    Play(ResultCues::kFirstStarSeconds + 0.05f);
    EXPECT_EQ(Chimes(), 1) << "the chimes still come one by one";
    Play(2.0f);
    EXPECT_EQ(Chimes(), 3);
}

TEST_F(ResultShow, AWindowLeftEarlyLeavesItsStarsWholeAndInPlace) {
    Win(3);
    std::vector<platform::Vector3> places;
    // Lets the first show finish, so the places noted are the stars' resting places.
    Play(2.0f);
    for (platform::GameObject* s : Cues()->EarnedStars()) places.push_back(s->transform().localPosition);
    BaseWindow::Instance()->HideWindow("SettleGameView");
    BaseWindow::Instance()->ShowWindow("SettleGameView");
    Play(0.5f);
    BaseWindow::Instance()->HideWindow("SettleGameView");  // mid-flight
    Frame();
    BaseWindow::Instance()->ShowWindow("SettleGameView");
    Play(2.0f);
    const auto stars = Cues()->EarnedStars();
    // Stops the test here on a mismatch, since the loop indexes both lists with one counter.
    ASSERT_EQ(stars.size(), places.size());
    for (size_t i = 0; i < stars.size(); ++i) {
        EXPECT_NEAR(stars[i]->transform().localPosition.y, places[i].y, 0.01f);
        EXPECT_NEAR(stars[i]->transform().localScale.x, 1.0f, 0.01f);
    }
}
