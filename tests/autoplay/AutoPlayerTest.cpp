// The autoplay player on the real game scene: it only looks and clicks, so whatever it
// achieves went through the buttons, the tile picker and the windows like a player's taps.
#include <gtest/gtest.h>

#include <memory>

#include "autoplay/AutoPlayer.h"
#include "board/GameLogic.h"
#include "persistence/AppConst.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/data/Settings.h"
#include "platform/TempFolder.h"
#include "platform/headless/HeadlessBackend.h"
#include "screens/GameView.h"

namespace {

class AutoPlayerTest : public ::testing::Test {
protected:
    tilestack_test::TempFolder data{"autoplay"};
    platform::HeadlessBackend backend;
    std::unique_ptr<platform::Engine> engine;

    void SetUp() override {
        AppConst::ResetToDefaults();
        platform::Random::Seed(9);
        platform::Settings::Shared().Open(data / "settings.json");
    }
    void TearDown() override {
        engine.reset();
        AppConst::Clear();
        platform::Settings::Shared().Open({});  // later tests see no file, as before
    }
    void StartGame() {
        engine = std::make_unique<platform::Engine>(backend, platform::EngineOptions{TILESTACK_SOURCE_ASSETS, data.Path()});
        ASSERT_TRUE(engine->scenes().LoadSceneNow("Game"));
    }
    void Frame(AutoPlayer& player) {
        player.BeforeFrame(*engine);
        backend.Advance(1.0f / 60);
        engine->Step(1.0f / 60);
    }
    // Plays until the player is done or ten minutes of game time have passed.
    void PlayOut(AutoPlayer& player) {
        for (int f = 0; f < 60 * 600 && !player.finished(); ++f) Frame(player);
        ASSERT_TRUE(player.finished());
    }
    GameView* View() const { return platform::SceneManager::Current().FindObjectOfType<GameView>(); }
};

}  // namespace

TEST_F(AutoPlayerTest, ANewPlayerTakesTheRewardAndFollowsEveryLesson) {
    StartGame();
    AutoPlayer player({4, 11, nullptr});
    PlayOut(player);
    const auto& played = player.tally().played();
    ASSERT_EQ(played.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(played[i].level, i + 1);
        EXPECT_TRUE(played[i].won) << "level " << i + 1;
        EXPECT_GE(played[i].taps, played[i].tiles / 3) << "level " << i + 1;
    }
    // The hint, backstep and refresh lessons of levels 2 to 4 were each answered.
    for (int i = 1; i < 4; ++i) EXPECT_GE(played[i].propsUsed, 1) << "level " << i + 1;
    EXPECT_EQ(AppConst::IsFirstLoginGame, 0);
    EXPECT_EQ(AppConst::IsGuide, 1);
    EXPECT_EQ(AppConst::PlayerCompleteLevel, 5);
}

TEST_F(AutoPlayerTest, ALossWithoutCoinsIsRestartedAndPlayedAgain) {
    AppConst::IsFirstLoginGame = 0;
    AppConst::IsGuide = 1;
    AppConst::PlayerCompleteLevel = 7;
    AppConst::TotalCurrencyCount = 0;
    StartGame();
    AutoPlayer player({2, 5, nullptr});
    for (int f = 0; f < 60 * 60 && !(View()->gameView && View()->gameView->activeSelf()); ++f) Frame(player);
    for (int f = 0; f < 30; ++f) Frame(player);
    View()->curLevelRemainTime = 0.2f;  // the countdown runs out under the player's hands
    PlayOut(player);
    const auto& played = player.tally().played();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_FALSE(played[0].won);
    EXPECT_EQ(played[0].stars, 0);
    EXPECT_EQ(played[1].level, 7);
    EXPECT_TRUE(played[1].won);
    EXPECT_EQ(AppConst::PlayerCompleteLevel, 8);
}

TEST_F(AutoPlayerTest, ALossWithCoinsIsResurrected) {
    AppConst::IsFirstLoginGame = 0;
    AppConst::IsGuide = 1;
    AppConst::PlayerCompleteLevel = 7;
    AppConst::TotalCurrencyCount = 80;
    StartGame();
    AutoPlayer player({1, 5, nullptr});
    for (int f = 0; f < 60 * 60 && !(View()->gameView && View()->gameView->activeSelf()); ++f) Frame(player);
    for (int f = 0; f < 30; ++f) Frame(player);
    View()->curLevelRemainTime = 0.2f;
    PlayOut(player);
    const auto& played = player.tally().played();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_TRUE(played[0].won);
    EXPECT_GE(played[0].propsUsed, 1);
    EXPECT_EQ(AppConst::TotalCurrencyCount, 80 - 50 + 5 * played[0].stars);
}
