/*
 * Runs the settings window: two sound switches and two links to authored addresses. The switches
 * redraw from the stored status on each opening and toggle through SoundSwitch, as the pause
 * window does, so both windows show the same state. The links share OpenAddress, and no button but
 * close hides the window.
 */
#include "screens/SettingView.h"

#include "persistence/AppConst.h"
#include "platform/data/AuthoredFields.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIImage.h"
#include "screens/SoundSwitch.h"
#include "widgets/LinkOpener.h"

TS_REGISTER_COMPONENT(SettingView);

namespace {
// An empty address is logged and never reaches LinkOpener; `what` only names the link in that
// message.
void OpenAddress(const std::string& url, const char* what) {
    if (url.empty()) {
        platform::Log::Error(std::string("SettingView: no ") + what + " address is authored");
        return;
    }
    LinkOpener::Open(url);
}
}  // namespace

void SettingView::ApplyAuthored(const platform::AuthoredFields& f) {
    // The current value is passed as the fallback for a field that is not authored.
    privacyUrl = f.GetString("privacyUrl", privacyUrl);
    termsUrl = f.GetString("termsUrl", termsUrl);
}

void SettingView::Awake() {
    closeBtn = ButtonPart("closeBtn");
    musicBtn = ButtonPart("musicBtn");
    soundBtn = ButtonPart("soundBtn");
    privacyBtn = ButtonPart("privacyBtn");
    termsBtn = ButtonPart("termsBtn");
    // Each picture is taken from its button, and stays null when the button is missing.
    musicImage_ = musicBtn ? musicBtn->GetComponent<platform::UIImage>() : nullptr;
    soundImage_ = soundBtn ? soundBtn->GetComponent<platform::UIImage>() : nullptr;
    Wire(closeBtn, &SettingView::OnCloseBtnClick);
    Wire(privacyBtn, &SettingView::OnPrivacyBtnClick);
    Wire(termsBtn, &SettingView::OnTermsBtnClick);
    Wire(musicBtn, &SettingView::OnMusicBtnClick);
    Wire(soundBtn, &SettingView::OnSoundBtnClick);
}

void SettingView::OnEnable() {
    SoundSwitch::Show(musicImage_, AppConst::MusicStatus);
    SoundSwitch::Show(soundImage_, AppConst::SoundStatus);
}

void SettingView::OnCloseBtnClick() { BaseWindow::Instance()->HideWindow("SettingView"); }

void SettingView::OnSoundBtnClick() { SoundSwitch::ToggleSound(soundImage_); }

void SettingView::OnMusicBtnClick() { SoundSwitch::ToggleMusic(musicImage_); }

void SettingView::OnPrivacyBtnClick() { OpenAddress(privacyUrl, "privacy"); }

void SettingView::OnTermsBtnClick() { OpenAddress(termsUrl, "terms"); }
