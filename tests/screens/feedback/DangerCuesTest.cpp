// The warnings of the game screen: the tray glows and pulses from six tiles of seven, the
// timer bar turns red and ticks each second below a fifth of the time, the tick obeys the
// sound switch, and reduced motion keeps the glow still.
#include <set>

#include "platform/data/Settings.h"
#include "platform/pictures/SpriteRenderer.h"
#include "platform/pictures/Sprite.h"
#include "platform/TempFolder.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIImage.h"
#include "props/PropsFixture.h"
#include "screens/feedback/DangerCues.h"
#include "screens/feedback/DangerRules.h"
#include "screens/feedback/FeedbackAudio.h"
#include "screens/feedback/MotionSetting.h"

namespace {

// The warning starts at one slot short: 5 of 7 is calm, 6 of 7 and 3 of 4 warn, and a full 7 of 7
// still does. An empty tray stays calm even when it is one short of full, as 0 of 1 shows.
TEST(DangerRulesTest, TheTrayWarnsOneTileShortOfFull) {
    struct Case {
        size_t inBox;
        int slots;
        bool danger;
    };
    for (const Case& c : {Case{0, 7, false}, Case{5, 7, false}, Case{6, 7, true}, Case{7, 7, true}, Case{3, 4, true},
                          Case{0, 1, false}}) {
        EXPECT_EQ(DangerRules::TrayInDanger(c.inBox, c.slots), c.danger) << c.inBox << " of " << c.slots;
    }
}

// The fifth itself is excluded: 20 of 100 is calm and 19.9 warns, while 30 of 180 warns because
// its limit is 36. Nothing left, a negative remainder and a total of zero all read as calm.
TEST(DangerRulesTest, TheTimerWarnsBelowAFifthOfTheTimeWhileSomeIsLeft) {
    struct Case {
        float remain, total;
        bool danger;
    };
    for (const Case& c : {Case{100, 100, false}, Case{20.5f, 100, false}, Case{20, 100, false}, Case{19.9f, 100, true},
                          Case{0.1f, 100, true}, Case{0, 100, false}, Case{-1, 100, false}, Case{5, 0, false},
                          Case{30, 180, true}}) {
        EXPECT_EQ(DangerRules::TimeRunningOut(c.remain, c.total), c.danger) << c.remain << " of " << c.total;
    }
}

class Danger : public PropsFixture {
protected:
    tilestack_test::TempFolder folder{"danger"};
    DangerCues* cues = nullptr;

    void SetUp() override {
        // Opened before the base SetUp, so whatever the scene reads from the shared settings while
        // it is built comes from this test's folder.
        platform::Settings::Shared().Open(folder.Path() / "settings.json");
        PropsFixture::SetUp();
        view->EnterGame();  // the tray shows with the game screen
        cues = platform::SceneManager::Current().FindObjectOfType<DangerCues>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests may use cues
        // and its glow without checking them again.
        ASSERT_NE(cues, nullptr);
        ASSERT_NE(cues->glow(), nullptr);
    }
    void TearDown() override {
        PropsFixture::TearDown();
        // The shared settings outlive this fixture while the folder goes with it, so the path is
        // dropped once the base has torn down.
        platform::Settings::Shared().Open({});
    }
    // Six tiles of six faces tapped into the tray.
    void FillSixSlots() {
        std::vector<TileInfo*> tiles;
        // Rows 3 and 7, columns 3, 7 and 11: i = 4 lands on row 7, column 7 with face E. Six
        // different faces can't form a triple, so the tray keeps all six.
        for (int i = 0; i < 6; ++i) tiles.push_back(Place(1, 3 + 4 * (i / 3), 3 + 4 * (i % 3), std::string(1, char('A' + i))));
        // A seventh tile stays on the board, so taking the six does not empty it.
        Place(1, 13, 3, "A");
        ShowBoard();
        for (TileInfo* t : tiles) {
            Tap(t);
            Play(0.1f);
        }
    }
    bool Glowing() const { return cues->glow()->gameObject().activeInHierarchy(); }
    // Counts 60 frames to a second and keeps each distinct alpha once: a still glow gives one
    // value, a pulse gives many.
    std::set<float> GlowAlphas(float seconds) {
        std::set<float> seen;
        for (int n = static_cast<int>(seconds * 60); n > 0; --n) {
            Frame();
            seen.insert(cues->glow()->color.a);
        }
        return seen;
    }
    std::string FillPicture() const {
        platform::GameObject* fill = view->slider->gameObject().FindDeep("Fill");
        const auto* image = fill->GetComponent<platform::UIImage>();
        return image && image->sprite ? image->sprite->name : "<none>";
    }
    int Ticks() const { return backend.Recorder().PlayCount(FeedbackAudio::kTickClip); }
    // With a total of 100 the remaining seconds are also the percentage, so danger begins just
    // below 20.
    void CountDown(float remain) {
        view->curLevelTotalTime = 100;
        view->curLevelRemainTime = remain;
        view->isCanCalculateTime = true;
    }
};

TEST_F(Danger, SixOfSevenSlotsMakeTheTrayGlowAndPulseUntilItEases) {
    FillSixSlots();
    Play(0.1f);
    ASSERT_EQ(logic->waitingToMergeTileList.size(), 6u);
    EXPECT_TRUE(Glowing());
    // More than ten different alphas rule out a glow that merely blinks between two values.
    EXPECT_GT(GlowAlphas(DangerCues::kPulseSeconds).size(), 10u) << "it pulses";
    AppConst::BackstepCount = 1;
    view->OnBackstepBtnClick();
    Play(0.1f);
    EXPECT_EQ(logic->waitingToMergeTileList.size(), 5u);
    EXPECT_FALSE(Glowing());
}

// Five is reached by undoing from six, so this also covers a glow that fails to go out, or comes
// back within a second.
TEST_F(Danger, FiveTilesDoNotWarn) {
    FillSixSlots();
    AppConst::BackstepCount = 1;
    view->OnBackstepBtnClick();
    Play(1.0f);
    EXPECT_FALSE(Glowing());
}

TEST_F(Danger, WithReducedMotionTheGlowStaysStill) {
    MotionSetting::SetReduced(true);
    FillSixSlots();
    Play(0.1f);
    EXPECT_TRUE(Glowing());
    // The whole set is compared, so a glow that is still but dimmed fails too.
    EXPECT_EQ(GlowAlphas(DangerCues::kPulseSeconds), (std::set<float>{1.0f}));
}

TEST_F(Danger, TheLastFifthOfTheTimeTurnsTheBarRedAndTicksEachSecond) {
    const std::string calm = FillPicture();
    // 0.4 s leaves 20.1, just above the limit; the next 0.2 s crosses it.
    CountDown(20.5f);
    Play(0.4f);
    EXPECT_FALSE(cues->timerWarning());
    EXPECT_EQ(Ticks(), 0);
    Play(0.2f);  // 19.9 s left: under a fifth
    EXPECT_TRUE(cues->timerWarning());
    EXPECT_EQ(FillPicture(), DangerCues::kDangerFill);
    EXPECT_EQ(Ticks(), 1);
    // Going from 19.9 to 16.9 passes 19, 18 and 17: three ticks on top of the first.
    Play(3.0f);
    EXPECT_EQ(Ticks(), 4) << "one a second";
    // A merge's time lifts the level out of danger: the bar is calm again, the ticks stop.
    view->curLevelRemainTime += 30;
    // 16.9 + 30 - 2 leaves 44.9, well clear of 20.
    Play(2.0f);
    EXPECT_FALSE(cues->timerWarning());
    EXPECT_EQ(FillPicture(), calm);
    EXPECT_EQ(Ticks(), 4);
}

TEST_F(Danger, TheTickObeysTheSoundSwitch) {
    AppConst::SoundStatus = 0;
    CountDown(15);
    Play(0.1f);
    ASSERT_EQ(Ticks(), 1);
    // The switch mutes the tick but does not stop it from being played, so the recorder still
    // counts it. The flag starts false and takes the value of the last tick found.
    bool muted = false;
    for (const auto& e : backend.Recorder().Entries())
        if (e.clip == FeedbackAudio::kTickClip && e.action == "Play") muted = e.muted;
    EXPECT_TRUE(muted);
}

TEST_F(Danger, APausedCountdownDoesNotTick) {
    CountDown(15);
    Play(0.1f);
    view->isCanCalculateTime = false;
    // Running on, the clock would fall from 14.9 to 11.9 and tick three more times.
    Play(3.0f);
    EXPECT_EQ(Ticks(), 1);
}

}  // namespace
