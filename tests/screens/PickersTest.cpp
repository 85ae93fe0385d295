// The level and background pages: the recycling level grid (blank cells ignore clicks,
// also after reuse), replay from a cell, and a background unlocked by level and chosen.
#include "persistence/AppConstKeys.h"
#include "platform/data/Settings.h"
#include "platform/pictures/SpriteStore.h"
#include "platform/ui/GridItem.h"
#include "platform/ui/GridView.h"
#include "platform/ui/UIImage.h"
#include "screens/BackgroundItem.h"
#include "screens/LevelCtrl.h"
#include "screens/LevelItem.h"
#include "screens/ScreenFlowFixture.h"

namespace {
// Null covers both a missing object and one without a GridView, so callers assert on the result
// before using it.
platform::GridView* GridNamed(const char* name) {
    platform::GameObject* go = platform::SceneManager::Current().FindByName(name);
    return go ? go->GetComponent<platform::GridView>() : nullptr;
}
}  // namespace

TEST_F(ScreenFlowFixture, TheLevelGridShowsStartedLevelsWithStarsAndBlankCellsIgnoreClicksAfterReuse) {
    StartLevel();
    // The stars are set on the record before the page opens, and the cell for level 1 must then
    // show the picture at index 2, the star count itself.
    logic->completeLevelList[0].starCount = 2;
    logic->BackToHome();
    Click(view->levelBtn);
    platform::GridView* grid = GridNamed("levelGridView");
    ASSERT_NE(grid, nullptr);
    // The grid has 300 cells although only level 1 was started, so index 1 is already a blank
    // cell.
    EXPECT_EQ(grid->ItemTotalCount(), 300);
    platform::GridItem* first = grid->GetShownItemByItemIndex(0);
    ASSERT_NE(first, nullptr);
    LevelItem* one = first->GetComponent<LevelItem>();
    EXPECT_EQ(one->levelId, 1);
    EXPECT_EQ(one->level->text, "1");
    EXPECT_TRUE(one->starList[2]->activeSelf());
    LevelItem* blank = grid->GetShownItemByItemIndex(1)->GetComponent<LevelItem>();
    EXPECT_EQ(blank->levelId, 0);
    EXPECT_FALSE(blank->bg->activeSelf());

    // Scrolled far down, the cell that showed level 1 now shows a blank index.
    platform::Ref<platform::GridItem> reused = first;
    // Scrolls in steps of 40 with a frame after each, and stops as soon as the held cell is active
    // again under an index above 0.
    for (float offset = 0; offset < grid->MaxScrollOffset(); offset += 40) {
        grid->SetScrollOffset(offset);
        Frame();
        if (reused && reused->gameObject().activeSelf() && reused->ItemIndex > 0) break;
    }
    // The loop can also end at the bottom without any reuse, so these checks make sure the click
    // below really lands on a recycled, visible cell.
    ASSERT_TRUE(reused);
    ASSERT_NE(reused->ItemIndex, 0);
    ASSERT_TRUE(reused->gameObject().activeSelf());
    EXPECT_EQ(reused->GetComponent<LevelItem>()->levelId, 0);
    // 77 is a marker: had the recycled cell kept its old level 1, the click would overwrite it and
    // leave the level page.
    logic->playerLevel = 77;
    Click(&reused->gameObject());
    EXPECT_EQ(logic->playerLevel, 77);
    EXPECT_EQ(ShownRoots(), "restView level");

    // The cell is looked up again because index 0 may now be shown by another object than before
    // the scroll.
    grid->SetScrollOffset(0);
    Frame();
    Click(&grid->GetShownItemByItemIndex(0)->gameObject());
    EXPECT_EQ(logic->playerLevel, 1);
    EXPECT_EQ(ShownRoots(), "gameView tileBox level");
    EXPECT_EQ(logic->tileList.size(), logic->completeLevelList[0].totalTileList.size());
}

TEST_F(ScreenFlowFixture, ABackgroundUnlockedAtLevelTenIsChosenAndSurvivesARestartOfTheGame) {
    platform::Settings::Shared().Open(data / "settings.json");
    AppConst::PlayerCompleteLevel = 9;
    Click(view->bgIamgeBtn);
    EXPECT_EQ(ShownRoots(), "restView bgImage");
    platform::GridView* grid = GridNamed("bgGridView");
    ASSERT_NE(grid, nullptr);
    EXPECT_GE(grid->ItemTotalCount(), 6);
    // bgId counts from 1 and GameBgIndex from 0: item 1 has bgId 2 and is stored as 1.
    BackgroundItem* ocean = grid->GetShownItemByItemIndex(1)->GetComponent<BackgroundItem>();
    EXPECT_EQ(ocean->bgId, 2);
    EXPECT_FALSE(ocean->isUnlocked);
    EXPECT_EQ(ocean->levelToUnlock->text, "LEVEL10");
    EXPECT_TRUE(ocean->levelToUnlock->gameObject().activeSelf());
    Click(&ocean->gameObject());
    EXPECT_EQ(AppConst::GameBgIndex, 0);

    // Leaving and reopening the page lets the cell pick up the new level; the same cell object is
    // checked again.
    AppConst::PlayerCompleteLevel = 10;
    Click(view->homeBtn);
    Click(view->bgIamgeBtn);
    ASSERT_TRUE(ocean->isUnlocked);
    EXPECT_FALSE(ocean->levelToUnlock->gameObject().activeSelf());
    Click(&ocean->gameObject());
    EXPECT_EQ(AppConst::GameBgIndex, 1);
    const platform::Sprite* picture = engine->sprites().Get("bg_ocean");
    EXPECT_EQ(Named("gameBg")->GetComponent<platform::UIImage>()->sprite, picture);

    // The periodic save stores the choice; the next run shows it from its first frame.
    AppConstKeys::WriteAll(platform::Settings::Shared());
    platform::Settings::Shared().Flush();
    // Destroying the engine and resetting AppConst leaves the settings file as the only source of
    // the choice. Pointers into the old scene, such as ocean and grid, must not be used from here
    // on.
    engine.reset();
    AppConst::ResetToDefaults();
    platform::Settings::Shared().Open(data / "settings.json");
    // Read before the scene starts, so the background is already right when the scene sets itself
    // up.
    AppConstKeys::ReadAll(platform::Settings::Shared());
    StartScene();
    EXPECT_EQ(AppConst::GameBgIndex, 1);
    EXPECT_EQ(Named("gameBg")->GetComponent<platform::UIImage>()->sprite, engine->sprites().Get("bg_ocean"));
    // The settings store is shared by the whole process, so it is not left open on this test's
    // file.
    platform::Settings::Shared().Open({});
}
