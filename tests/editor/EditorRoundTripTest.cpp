// The home page's way into the layout editor and back, by clicks: leaving the game scene
// keeps the level in play, its tiles and the tile box as a close would, and the way back
// through the launch resumes it as it was left.
#include "editor/LayoutEditor.h"
#include "persistence/AppConstKeys.h"
#include "platform/data/Settings.h"
#include "screens/ScreenFlowFixture.h"

namespace {

class EditorRoundTrip : public ScreenFlowFixture {
protected:
    void SetUp() override {
        platform::Settings::Shared().Open(data / "settings.json");
        AppConstKeys::ReadAll(platform::Settings::Shared());
        ScreenFlowFixture::SetUp();
    }
    void TearDown() override {
        ScreenFlowFixture::TearDown();
        platform::Settings::Shared().Open({});
    }
    LayoutEditor* Editor() const { return platform::SceneManager::Current().FindObjectOfType<LayoutEditor>(); }
};

TEST_F(EditorRoundTrip, TheLevelInPlayIsKeptThroughTheEditor) {
    StartLevel();
    const size_t dealt = logic->tileList.size();
    std::vector<TileInfo*> taken;
    for (TileInfo* t : logic->tileList)
        if (taken.size() < 2 && logic->IsEligible(t)) taken.push_back(t);
    ASSERT_EQ(taken.size(), 2u);
    for (TileInfo* t : taken) Touch(t);
    Land();
    const size_t inBox = logic->waitingToMergeTileList.size();
    ASSERT_EQ(inBox, 2u);
    const int level = logic->playerLevel;
    Click(view->pauseGameBtn);
    Click(InWindow("PauseGameView", "homeButton"));

    Click(Named("layoutEditorBtn"));
    Frame();
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(platform::SceneManager::Current().FindObjectOfType<GameView>(), nullptr);
    Click(Named("backBtn"));
    Play(2.5f);  // the launch's second, then the game scene
    ASSERT_EQ(Editor(), nullptr);
    logic = GameLogic::Instance();
    view = platform::SceneManager::Current().FindObjectOfType<GameView>();
    ASSERT_NE(view, nullptr);
    Click(view->startBtn);
    EXPECT_EQ(logic->playerLevel, level);
    EXPECT_EQ(logic->tileList.size(), dealt - inBox);
    EXPECT_EQ(logic->waitingToMergeTileList.size(), inBox);
}

}  // namespace
