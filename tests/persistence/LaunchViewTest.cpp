// The launch: the bar runs to 0.98, the progress store is read from the stored settings,
// and the game scene starts loading about a second after the launch screen shows.
#include "persistence/LaunchView.h"

#include <gtest/gtest.h>

#include "persistence/AppConst.h"
#include "platform/EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/data/Settings.h"
#include "platform/ui/Slider.h"

namespace {

struct LaunchViewTest : EngineFixture {
    std::vector<std::string> loaded;
    void SetUp() override {
        engine.scenes().SetBuilder([this](const std::string& name) {
            loaded.push_back(name);
            return true;
        });
        platform::Settings::Shared().Open({});
        platform::Settings::Shared().SetInt("AppConst.TotalCurrencyCount", 75);
        platform::Settings::Shared().SetFloat("AppConst.RemainLevelTime", 42.5f);
        platform::Settings::Shared().SetString("AppConst.PlayerCompleteLevelData", "/some/where/GameData.sav");
        AppConst::Clear();
    }
    void TearDown() override {
        platform::Settings::Shared().Open({});
        AppConst::Clear();
    }
};

TEST_F(LaunchViewTest, TheBarEndsAt098AndTheGameSceneLoadsAfterOneSecond) {
    platform::GameObject* screen = platform::GameObject::Create("LaunchView");
    // The launch screen would go with the scene it loads; kept here so the bar can still be
    // read once the load has happened.
    engine.scenes().MarkDontDestroyOnLoad(screen);
    platform::GameObject* barObject = platform::GameObject::Create("loadingProgress", screen);
    auto* bar = barObject->AddComponent<platform::Slider>();
    auto* view = screen->AddComponent<LaunchView>();
    EXPECT_EQ(view->loadingProgress, bar);

    // Read at once: the stored values, and the defaults of keys never stored.
    EXPECT_EQ(AppConst::TotalCurrencyCount, 75);
    EXPECT_EQ(AppConst::RemainLevelTime, 42.5f);
    EXPECT_EQ(AppConst::PlayerCompleteLevelData, "/some/where/GameData.sav");
    EXPECT_EQ(AppConst::PlayerCompleteLevel, 1);
    EXPECT_EQ(AppConst::MusicStatus, 1);

    StepSeconds(0.5);
    EXPECT_GT(bar->value(), 0.0f);
    EXPECT_LT(bar->value(), 0.98f);
    EXPECT_TRUE(loaded.empty());
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(bar->value(), 0.98f);
    StepFrames(2);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Game"}));
    StepSeconds(2);
    EXPECT_FLOAT_EQ(bar->value(), 0.98f);
    EXPECT_EQ(loaded.size(), 1u);
}

}  // namespace
