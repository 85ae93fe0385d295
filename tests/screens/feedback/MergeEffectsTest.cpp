// What a merge shows and sounds like: three pops and three spark bursts that clear away,
// a combo badge for merges within three seconds of each other with the chime climbing,
// and a quiet reset; reduced motion keeps the merge and drops the flying parts.
#include <string>

#include "platform/data/Settings.h"
#include "platform/TempFolder.h"
#include "props/PropsFixture.h"
#include "screens/AudioManager.h"
#include "screens/feedback/ComboCounter.h"
#include "screens/feedback/FeedbackAudio.h"
#include "screens/feedback/MergeEffects.h"
#include "screens/feedback/MotionSetting.h"

namespace {

TEST(ComboCounterTest, MergesWithinThreeSecondsCountUpAndALongerPauseStartsAgain) {
    struct Case {
        float at;
        int combo;
    };
    const Case cases[] = {{10.0f, 1}, {12.0f, 2}, {15.0f, 3}, {18.5f, 1}, {21.4f, 2}, {30.0f, 1}};
    ComboCounter combo;
    for (const Case& c : cases) EXPECT_EQ(combo.OnMerge(c.at), c.combo) << "merge at " << c.at;
}

TEST(ComboCounterTest, TheComboEndsOnceItsWindowHasPassed) {
    ComboCounter combo;
    combo.OnMerge(1.0f);
    combo.OnMerge(2.0f);
    EXPECT_FALSE(combo.Expire(5.0f));
    EXPECT_EQ(combo.count(), 2);
    EXPECT_TRUE(combo.Expire(5.1f));
    EXPECT_EQ(combo.count(), 0);
    EXPECT_FALSE(combo.Expire(9.0f)) << "ends once";
    EXPECT_EQ(combo.OnMerge(9.0f), 1);
}

class MergeFeedback : public PropsFixture {
protected:
    MergeEffects* effects = nullptr;

    tilestack_test::TempFolder folder{"merge-feedback"};

    // The switch lives in the shared settings: a file of this test's own, given back after.
    void SetUp() override {
        platform::Settings::Shared().Open(folder.Path() / "settings.json");
        PropsFixture::SetUp();
        effects = platform::SceneManager::Current().FindObjectOfType<MergeEffects>();
        ASSERT_NE(effects, nullptr);
    }
    void TearDown() override {
        PropsFixture::TearDown();
        platform::Settings::Shared().Open({});
    }
    // Frames until the tapped triple has landed and merged, leaving `left` tiles in the box.
    void PlayUntilMerged(size_t left = 0) {
        for (int n = 0; n < 90 && logic->waitingToMergeTileList.size() > left; ++n) Frame();
        ASSERT_EQ(logic->waitingToMergeTileList.size(), left) << "the rules merged as ever";
    }
    // Three tiles of one face in a row of the board, tapped one after another.
    void TapTriple(const std::string& face, int row) {
        TileInfo* a = Place(1, row, 3, face);
        TileInfo* b = Place(1, row, 7, face);
        TileInfo* c = Place(1, row, 11, face);
        ShowBoard();
        for (TileInfo* t : {a, b, c}) {
            Tap(t);
            Play(0.1f);
        }
    }
    int Effects(const char* name) const {
        int n = 0;
        for (const auto& child : effects->gameObject().children()) n += child->name == name && child->IsAlive();
        return n;
    }
    platform::GameObject* Badge() const { return platform::SceneManager::Current().FindByName("comboBadge"); }
    std::string BadgeText() const {
        platform::GameObject* go = platform::SceneManager::Current().FindByName("comboLabel");
        return go ? TextOf(go->GetComponent<platform::Text>()) : "<none>";
    }
    int MergeChimes(int step) const { return backend.Recorder().PlayCount(FeedbackAudio::MergeClipFor(step)); }
};

TEST_F(MergeFeedback, EachTileOfATriplePopsWithSparksThatClearAway) {
    Place(1, 9, 3, "B");  // a tile left, so the merge is not the win
    TapTriple("A", 5);
    PlayUntilMerged();
    EXPECT_EQ(Effects("mergePop"), 3);
    EXPECT_EQ(Effects("mergeSparks"), 3);
    Play(1.0f);
    EXPECT_EQ(Effects("mergePop"), 0);
    EXPECT_EQ(Effects("mergeSparks"), 0);
    EXPECT_FALSE(Badge()->activeSelf()) << "a merge on its own is no combo";
    EXPECT_EQ(MergeChimes(1), 3);
}

TEST_F(MergeFeedback, MergesWithinThreeSecondsShowACountAndRaiseTheChime) {
    Place(1, 13, 3, "C");
    TapTriple("A", 5);
    Play(1.0f);
    TapTriple("B", 9);
    Play(0.8f);
    ASSERT_TRUE(Badge()->activeInHierarchy());
    EXPECT_EQ(BadgeText(), "\u00D72");
    EXPECT_EQ(MergeChimes(2), 3) << "the second merge rings a step higher";
    EXPECT_EQ(effects->combo().count(), 2);
}

TEST_F(MergeFeedback, TheComboEndsQuietlyAfterThreeSecondsWithoutAMerge) {
    Place(1, 13, 3, "C");
    TapTriple("A", 5);
    Play(1.0f);
    TapTriple("B", 9);
    Play(0.8f);
    ASSERT_TRUE(Badge()->activeSelf());
    const size_t sounds = backend.Recorder().Entries().size();
    Play(3.2f);
    EXPECT_FALSE(Badge()->activeSelf());
    EXPECT_EQ(effects->combo().count(), 0);
    EXPECT_EQ(backend.Recorder().Entries().size(), sounds) << "no sound for the reset";
    EXPECT_EQ(AudioManager::Instance()->mergeSound->clip, AudioManager::kMergeClip);
}

TEST_F(MergeFeedback, ACombosCountEndsWithItsLevel) {
    Place(1, 13, 3, "C");
    TapTriple("A", 5);
    Play(1.0f);
    TapTriple("B", 9);
    Play(0.8f);
    ASSERT_EQ(effects->combo().count(), 2);
    // The next level, started at once (an autoplay or a quick player): its first merge is
    // a merge on its own, not the third of the last level's combo.
    logic->playerLevel += 1;
    TapTriple("D", 1);
    Play(0.8f);
    EXPECT_EQ(effects->combo().count(), 1);
    EXPECT_FALSE(Badge()->activeSelf());
}

TEST_F(MergeFeedback, TheTrayClosesUpWithAnEaseNotAJump) {
    TileInfo* a1 = Place(1, 5, 3, "A");
    TileInfo* a2 = Place(1, 5, 7, "A");
    TileInfo* a3 = Place(1, 5, 11, "A");
    TileInfo* b = Place(1, 9, 3, "B");
    Place(1, 9, 7, "C");
    ShowBoard();
    for (TileInfo* t : {a1, a2, b, a3}) {
        Tap(t);
        Play(0.1f);
    }
    PlayUntilMerged(1);
    // One tile behind the triple: B, which slides from the fourth slot to the first.
    ASSERT_EQ(logic->waitingToMergeTileList, (std::vector<TileInfo*>{b}));
    const float from = logic->tilePosInTileBox[3].x, to = logic->tilePosInTileBox[0].x;
    float last = b->transform().position().x;
    int moving = 0;
    for (int n = 0; n < 60; ++n) {
        Frame();
        const float x = b->transform().position().x;
        EXPECT_LE(x, last + 1e-4f) << "always toward its slot";
        moving += x < last - 1e-4f && x > to + 1e-3f && x < from;
        last = x;
    }
    EXPECT_GT(moving, 20) << "it slides over many frames";
    EXPECT_NEAR(last, to, 1e-3f);
}

TEST_F(MergeFeedback, ReducedMotionMergesWithoutPopsOrSparks) {
    MotionSetting::SetReduced(true);
    Place(1, 9, 3, "B");
    TapTriple("A", 5);
    PlayUntilMerged();
    EXPECT_EQ(Effects("mergePop"), 0);
    EXPECT_EQ(Effects("mergeSparks"), 0);
    EXPECT_EQ(MergeChimes(1), 3);
}

}  // namespace
