// The shop's purchases and coin text, the sound switches of the settings and pause
// windows, and the addresses and privacy page reached from the settings.
#include "persistence/AppConst.h"
#include "platform/ui/UIImage.h"
#include "screens/AudioManager.h"
#include "screens/ScreenFlowFixture.h"
#include "screens/SettingView.h"
#include "screens/SoundSwitch.h"
#include "widgets/RichText.h"

namespace {
// The object must carry a UIImage, as nothing is checked here. A switch that is on has alpha 1,
// one that is off SoundSwitch::kOffAlpha.
float AlphaOf(platform::GameObject* go) { return go->GetComponent<platform::UIImage>()->color.a; }
}  // namespace

TEST_F(ScreenFlowFixture, TheShopSellsWhatTheBalanceCoversAndClosingRefreshesTheCounters) {
    // 120 coins cover one hint at 50 and leave 70, which is less than the 100 and 150 of the other
    // two props, so both later clicks must change nothing.
    AppConst::TotalCurrencyCount = 120;
    Click(view->shopBtn);
    ASSERT_TRUE(WindowShown("ShopView"));
    EXPECT_EQ(TextIn("ShopView", "coinCount"), "120");
    // The price labels are authored; they must say what a purchase costs.
    EXPECT_EQ(TextIn("ShopView", "hintPrice"), "50");
    EXPECT_EQ(TextIn("ShopView", "backstepPrice"), "100");
    EXPECT_EQ(TextIn("ShopView", "refreshPrice"), "150");
    Click(InWindow("ShopView", "hintGetButton"));
    EXPECT_EQ(AppConst::TotalCurrencyCount, 70);
    EXPECT_EQ(AppConst::HintCount, 1);
    EXPECT_EQ(TextIn("ShopView", "coinCount"), "70");
    Click(InWindow("ShopView", "backstepGetButton"));
    Click(InWindow("ShopView", "refreshGetButton"));
    EXPECT_EQ(AppConst::TotalCurrencyCount, 70);
    EXPECT_EQ(AppConst::BackstepCount, 0);
    EXPECT_EQ(AppConst::RefreshCount, 0);
    // The hint is already bought, yet the counter behind the shop still says 0; closing the shop
    // is what brings it up to date.
    EXPECT_EQ(view->hintCount->text, "0");
    Click(InWindow("ShopView", "closeButton"));
    EXPECT_FALSE(WindowShown("ShopView"));
    EXPECT_EQ(view->hintCount->text, "1");
}

TEST_F(ScreenFlowFixture, TheSameSwitchShowsTheSameInSettingsAndPauseAndMutesAtOnce) {
    AppConst::SoundStatus = 1;
    AppConst::MusicStatus = 1;
    Click(view->settingBtn);
    ASSERT_TRUE(WindowShown("SettingView"));
    EXPECT_EQ(AlphaOf(InWindow("SettingView", "soundBtn")), 1.0f);
    Click(InWindow("SettingView", "soundBtn"));
    EXPECT_EQ(AppConst::SoundStatus, 0);
    EXPECT_FLOAT_EQ(AlphaOf(InWindow("SettingView", "soundBtn")), SoundSwitch::kOffAlpha);
    Click(InWindow("SettingView", "musicBtn"));
    EXPECT_EQ(AppConst::MusicStatus, 0);
    // The music source is muted by the click itself, with the window still open.
    EXPECT_TRUE(AudioManager::Instance()->bgMusic->mute);
    Click(InWindow("SettingView", "closeBtn"));

    StartLevel();
    Click(view->pauseGameBtn);
    // Nothing has been clicked in the pause window yet, so it can show both as off only by
    // following the same stored status.
    EXPECT_FLOAT_EQ(AlphaOf(InWindow("PauseGameView", "soundButton")), SoundSwitch::kOffAlpha);
    EXPECT_FLOAT_EQ(AlphaOf(InWindow("PauseGameView", "musicButton")), SoundSwitch::kOffAlpha);
    Click(InWindow("PauseGameView", "musicButton"));
    EXPECT_EQ(AppConst::MusicStatus, 1);
    EXPECT_FALSE(AudioManager::Instance()->bgMusic->mute);
    EXPECT_EQ(AlphaOf(InWindow("PauseGameView", "musicButton")), 1.0f);
}

TEST_F(ScreenFlowFixture, SettingsOpenTheAuthoredAddressesAndThePrivacyPageWithItsBackButton) {
    Click(view->settingBtn);
    Click(InWindow("SettingView", "privacyBtn"));
    Click(InWindow("SettingView", "termsBtn"));
    // The headless backend keeps the opened addresses in click order, so privacy is first and
    // terms second.
    ASSERT_EQ(backend.OpenedUrls().size(), 2u);
    EXPECT_NE(backend.OpenedUrls()[0].find("privacy"), std::string::npos);
    EXPECT_NE(backend.OpenedUrls()[1].find("terms"), std::string::npos);
    Click(InWindow("SettingView", "privacyViewBtn"));
    ASSERT_TRUE(WindowShown("PrivacyView"));
    // TextIn answers a missing text with a 6-character word, so the limit also fails when the
    // page's text is not found.
    EXPECT_GT(TextIn("PrivacyView", "privacyText").size(), 200u);
    Click(InWindow("PrivacyView", "backBtn"));
    EXPECT_FALSE(WindowShown("PrivacyView"));
    EXPECT_TRUE(WindowShown("SettingView"));
}

// The pages are real project pages, authored once with the settings window; where the
// device has no browser to open them, a small window shows the address to read.
TEST_F(ScreenFlowFixture, ALinkThatCannotOpenShowsItsAddressInASmallWindow) {
    Click(view->settingBtn);
    const auto* settings = WindowOf<SettingView>("SettingView");
    ASSERT_NE(settings, nullptr);
    for (const std::string& url : {settings->privacyUrl, settings->termsUrl}) {
        // rfind from position 0 can match only at the very start, so 0 means the address begins
        // with the scheme.
        EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
        EXPECT_EQ(url.find("example"), std::string::npos) << url;
    }
    backend.SetBrowserWorks(false);
    Touch(InWindow("SettingView", "termsBtn"));
    ASSERT_TRUE(WindowShown("LinkView"));
    EXPECT_EQ(TextIn("LinkView", "addressText"), settings->termsUrl);
    // Its shade covers the whole screen, also a desktop window wider than the design.
    backend.SetScreenSize({1920, 1080});
    // The frame lets the layout follow the new window size before the shade is measured;
    // DesignSize gives that window's size in the canvas's own units.
    Frame();
    EXPECT_EQ(InWindow("LinkView", "dim")->transform().size, platform::Canvas::DesignSize(backend.ScreenSize()));
    backend.SetScreenSize({720, 1280});
    Frame();
    Touch(InWindow("LinkView", "closeBtn"));
    EXPECT_FALSE(WindowShown("LinkView"));
    EXPECT_TRUE(WindowShown("SettingView"));
    backend.SetBrowserWorks(true);
    Touch(InWindow("SettingView", "privacyBtn"));
    EXPECT_FALSE(WindowShown("LinkView"));
    EXPECT_EQ(backend.OpenedUrls().back(), settings->privacyUrl);
}

// The window's line "Read our Terms and Privacy online": a finger on each link opens the
// same page as the button of that name.
TEST_F(ScreenFlowFixture, TheLinksInTheSettingsTextOpenTheButtonsPages) {
    Click(view->settingBtn);
    const auto* settings = WindowOf<SettingView>("SettingView");
    platform::GameObject* line = InWindow("SettingView", "legalLine");
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(line, nullptr);
    RichText* text = line->GetComponent<RichText>();
    ASSERT_NE(text, nullptr);
    // The mesh itself is not used; building it is what fills the links and their boxes that
    // hrefInfos returns.
    text->mesh();
    ASSERT_EQ(text->hrefInfos().size(), 2u);
    for (const RichText::HyperlinkInfo& link : text->hrefInfos()) {
        ASSERT_FALSE(link.boxes.empty()) << link.name;
        // A link can have several boxes; the middle of the first is enough for a tap. It is in the
        // text's own space, so it goes through TransformPoint to the canvas and through ToScreen
        // to pixels.
        const platform::Rect& box = link.boxes[0];
        const platform::Vector3 centre = text->transform().TransformPoint({box.x + box.width / 2, box.y + box.height / 2, 0});
        // Counted before each tap, so the check sees exactly one new address per link and not one
        // left from the link before.
        const size_t opened = backend.OpenedUrls().size();
        TouchAt(platform::Canvas::ToScreen(centre, backend.ScreenSize()));
        ASSERT_EQ(backend.OpenedUrls().size(), opened + 1) << link.name;
        EXPECT_EQ(backend.OpenedUrls().back(), link.name == "terms" ? settings->termsUrl : settings->privacyUrl);
    }
    // The whole list also shows the order of the links in the line, Terms before Privacy, and that
    // nothing else was opened.
    EXPECT_EQ(backend.OpenedUrls(), (std::vector<std::string>{"https://tilestack.github.io/terms/",
                                                              "https://tilestack.github.io/privacy/"}));
}
