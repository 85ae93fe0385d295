#pragma once
// The settings window: the sound and music switches and the privacy and terms pages,
// whose addresses are authored with the window and open in the system browser.
#include <string>

#include "platform/core/ComponentRegistry.h"
#include "screens/GameWindow.h"

class SettingView : public GameWindow {
    TS_COMPONENT(SettingView)
public:
    platform::Button* closeBtn = nullptr;
    platform::Button* musicBtn = nullptr;
    platform::Button* soundBtn = nullptr;
    platform::Button* privacyBtn = nullptr;
    platform::Button* termsBtn = nullptr;
    std::string privacyUrl;
    std::string termsUrl;

    // Authored: "privacyUrl", "termsUrl".
    void ApplyAuthored(const platform::AuthoredFields& f) override;
    void Awake() override;
    void OnEnable() override;

    void OnCloseBtnClick();
    void OnSoundBtnClick();
    void OnMusicBtnClick();
    void OnPrivacyBtnClick();
    void OnTermsBtnClick();

    void OnBackKey() override { OnCloseBtnClick(); }
    void OnMainKey() override { OnCloseBtnClick(); }

private:
    platform::UIImage* musicImage_ = nullptr;
    platform::UIImage* soundImage_ = nullptr;
};
