// The small clarities of the pages and windows: the motion switch kept across runs, off
// switches crossed, the start button naming its level, the chosen background marked and
// the level page opening on the newest level.
#include "platform/data/Settings.h"
#include "platform/ui/GridItem.h"
#include "platform/ui/GridView.h"
#include "screens/BackgroundItem.h"
#include "screens/ScreenFlowFixture.h"
#include "screens/feedback/MotionSetting.h"

namespace {
class Pages : public ScreenFlowFixture {
protected:
    void SetUp() override {
        // Precedes the base SetUp so that the scene starts with the settings of this test's data
        // folder, not those left by another test.
        platform::Settings::Shared().Open(data.Path() / "settings.json");
        ScreenFlowFixture::SetUp();
    }
    void TearDown() override {
        ScreenFlowFixture::TearDown();
        platform::Settings::Shared().Open({});
    }
    // True only for a cross the player can see: a missing button, a button without an offCross
    // child and a hidden cross all give false.
    bool Crossed(const char* window, const char* button) const {
        platform::GameObject* go = InWindow(window, button);
        platform::GameObject* cross = go ? go->Find("offCross") : nullptr;
        return cross && cross->activeInHierarchy();
    }
    platform::GridView* Grid(const char* name) const { return Named(name)->GetComponent<platform::GridView>(); }
    // The grid may have no cell for an index that is out of view; such an item counts as unmarked.
    bool Marked(int index) const {
        platform::GridItem* cell = Grid("bgGridView")->GetShownItemByItemIndex(index);
        platform::GameObject* mark = cell ? cell->gameObject().FindDeep(BackgroundItem::kChosenMark) : nullptr;
        return mark && mark->activeInHierarchy();
    }
};
}  // namespace

TEST_F(Pages, TheMotionSwitchIsStoredAndTheNextRunStartsWithIt) {
    Click(view->settingBtn);
    ASSERT_TRUE(WindowShown("SettingView"));
    EXPECT_FALSE(Crossed("SettingView", "motionBtn"));
    Click(InWindow("SettingView", "motionBtn"));
    EXPECT_TRUE(MotionSetting::Reduced());
    EXPECT_TRUE(Crossed("SettingView", "motionBtn"));
    // On disk at once, under its own key, beside the campaign's.
    platform::Settings onDisk;
    // A second Settings object reads the file itself, so the check does not rest on what the
    // shared one holds in memory. The fallback of 0 differs from the expected 1, so a missing key
    // fails.
    onDisk.Open(data.Path() / "settings.json");
    EXPECT_EQ(onDisk.GetInt(MotionSetting::kKey, 0), 1);

    // The old scene goes before the settings are reopened and a new one is built, so the switch's
    // state has to come back from the file.
    engine.reset();
    platform::Settings::Shared().Open(data.Path() / "settings.json");  // as the next start does
    StartScene();
    EXPECT_TRUE(MotionSetting::Reduced());
    Click(view->settingBtn);
    EXPECT_TRUE(Crossed("SettingView", "motionBtn"));
    Click(InWindow("SettingView", "motionBtn"));
    EXPECT_FALSE(MotionSetting::Reduced());
    // Opened again to pick up what the second click wrote. The fallback is now 1, the opposite of
    // the expected 0, so a lost key still fails.
    onDisk.Open(data.Path() / "settings.json");
    EXPECT_EQ(onDisk.GetInt(MotionSetting::kKey, 1), 0);
}

TEST_F(Pages, ADamagedMotionValueReadsAsFullMotion) {
    // 7 is neither of the two values the switch stores, and it must not count as on just because
    // it isn't zero.
    platform::Settings::Shared().SetInt(MotionSetting::kKey, 7);
    EXPECT_FALSE(MotionSetting::Reduced());
}

TEST_F(Pages, SoundAndMusicOffAreCrossedInBothWindows) {
    // Both are turned on explicitly, so the first click on either is known to switch it off.
    AppConst::SoundStatus = 1;
    AppConst::MusicStatus = 1;
    Click(view->settingBtn);
    EXPECT_FALSE(Crossed("SettingView", "soundBtn"));
    Click(InWindow("SettingView", "soundBtn"));
    EXPECT_TRUE(Crossed("SettingView", "soundBtn"));
    EXPECT_FALSE(Crossed("SettingView", "musicBtn"));
    Click(InWindow("SettingView", "closeBtn"));
    StartLevel();
    Click(view->pauseGameBtn);
    // Sound was switched off in the other window, so this cross shows that both windows draw from
    // the same state.
    EXPECT_TRUE(Crossed("PauseGameView", "soundButton"));
    EXPECT_FALSE(Crossed("PauseGameView", "musicButton"));
    Click(InWindow("PauseGameView", "musicButton"));
    EXPECT_TRUE(Crossed("PauseGameView", "musicButton"));
    // The second press on sound, this time from the pause window, turns it back on and must clear
    // the cross.
    Click(InWindow("PauseGameView", "soundButton"));
    EXPECT_FALSE(Crossed("PauseGameView", "soundButton"));
}

TEST_F(Pages, TheStartButtonNamesTheLevelItStarts) {
    platform::Text* label = Named("startBtnLabel")->GetComponent<platform::Text>();
    EXPECT_EQ(label->text, "START \u00B7 LEVEL 1");
    // Despite its name, this holds the level that the button starts: 12 gives "LEVEL 12" and the
    // game begins level 12. One frame is enough for the label to follow.
    AppConst::PlayerCompleteLevel = 12;
    Frame();
    EXPECT_EQ(label->text, "START \u00B7 LEVEL 12");
    StartLevel();
    EXPECT_EQ(logic->playerLevel, 12);
}

TEST_F(Pages, TheChosenBackgroundIsMarkedAndTheMarkFollowsTheChoice) {
    // Far enough to unlock background 1 but not background 2, so the test has one to choose and
    // one that stays locked.
    AppConst::PlayerCompleteLevel = 10;
    Click(view->bgIamgeBtn);
    EXPECT_TRUE(Marked(0));
    EXPECT_FALSE(Marked(1));
    // Clicks the cell as a player would, so the choice and both marks change without the page
    // being reopened.
    Click(&Grid("bgGridView")->GetShownItemByItemIndex(1)->gameObject());
    EXPECT_EQ(AppConst::GameBgIndex, 1);
    EXPECT_FALSE(Marked(0));
    EXPECT_TRUE(Marked(1));
    EXPECT_FALSE(Marked(2)) << "a locked one is never marked";
}

TEST_F(Pages, TheLevelPageOpensOnTheNewestLevel) {
    // Forty records make the list longer than the page can show, so reaching the newest takes
    // scrolling.
    for (int level = 1; level <= 40; ++level) {
        LevelInfoToSave record;
        record.levelId = level;
        record.starCount = level < 40 ? 3 : -1;
        logic->completeLevelList.push_back(record);
    }
    AppConst::PlayerCompleteLevel = 40;
    Click(view->levelBtn);
    Frame();
    platform::GridView* grid = Grid("levelGridView");
    EXPECT_GT(grid->scrollOffset(), 0);
    // Items count from 0, so item 39 is level 40. Item 0 must have no cell: a page that showed the
    // whole list at once would prove nothing about where it opens.
    EXPECT_NE(grid->GetShownItemByItemIndex(39), nullptr) << "the newest level is in view";
    EXPECT_EQ(grid->GetShownItemByItemIndex(0), nullptr);
}
