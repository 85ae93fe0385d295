// The window manager: a window is made from its template on first show, kept, then only
// shown and hidden, running its shown and hidden steps; a missing template registers
// nothing and the next show tries again.
#include <gtest/gtest.h>

#include "framework/BaseWindow.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/data/TemplateStore.h"
#include "platform/headless/HeadlessBackend.h"

namespace {
class CountingView : public BaseWindow {
    TS_COMPONENT(CountingView)
public:
    static inline int created = 0, shown = 0, hidden = 0;
    void Awake() override { ++created; }
    void OnEnable() override { ++shown; }
    void OnDisable() override { ++hidden; }
};
TS_REGISTER_COMPONENT(CountingView);

struct Windows : ::testing::Test {
    platform::HeadlessBackend backend;
    platform::Engine engine{backend, platform::EngineOptions{}};
    BaseWindow* manager = nullptr;
    void SetUp() override {
        CountingView::created = CountingView::shown = CountingView::hidden = 0;
        // The manager of the scene comes first, so the lookup hands it out, not a window.
        manager = platform::GameObject::Create("WindowManager")->AddComponent<BaseWindow>();
        engine.templates().LoadFromText("Prefabs/Windows/ShopView",
                                        R"({"name":"ShopView","components":[{"type":"CountingView"}]})");
    }
};
}  // namespace

TEST_F(Windows, FirstShowCreatesRegistersAndShowsThenOnlyShowsAndHides) {
    ASSERT_EQ(BaseWindow::Instance(), manager);
    BaseWindow::Instance()->ShowWindow("ShopView");
    platform::GameObject* window = manager->FindWindow("ShopView");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->activeSelf());
    EXPECT_EQ(CountingView::created, 1);
    EXPECT_EQ(CountingView::shown, 1);
    BaseWindow::Instance()->ShowWindow("ShopView");  // already shown: nothing runs
    EXPECT_EQ(CountingView::shown, 1);
    BaseWindow::Instance()->HideWindow("ShopView");
    EXPECT_FALSE(window->activeSelf());
    EXPECT_EQ(CountingView::hidden, 1);
    BaseWindow::Instance()->ShowWindow("ShopView");
    EXPECT_EQ(manager->FindWindow("ShopView"), window);
    EXPECT_EQ(CountingView::created, 1);
    EXPECT_EQ(CountingView::shown, 2);
    EXPECT_EQ(BaseWindow::Instance(), manager);  // the window's own dictionary stays empty
    EXPECT_TRUE(window->GetComponent<CountingView>()->m_DicWindows.empty());
}

TEST_F(Windows, HidingANeverShownWindowDoesNothing) {
    platform::LogCapture log;
    BaseWindow::Instance()->HideWindow("PrivacyView");
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(manager->FindWindow("PrivacyView"), nullptr);
}

TEST_F(Windows, AMissingTemplateIsLoggedRegistersNothingAndIsTriedAgain) {
    platform::LogCapture log;
    BaseWindow::Instance()->ShowWindow("NoSuchView");
    EXPECT_EQ(manager->FindWindow("NoSuchView"), nullptr);
    bool named = false;
    for (const auto& line : log.Lines()) named |= line.error && line.text.find("Prefabs/Windows/NoSuchView") != std::string::npos;
    EXPECT_TRUE(named);
    engine.templates().LoadFromText("Prefabs/Windows/NoSuchView", R"({"name":"NoSuchView"})");
    BaseWindow::Instance()->ShowWindow("NoSuchView");
    EXPECT_NE(manager->FindWindow("NoSuchView"), nullptr);
}
