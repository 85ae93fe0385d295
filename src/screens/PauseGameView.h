#pragma once
// The pause window: the countdown was stopped and stamped by the pause button; the window
// holds tile clicks off while it is up and offers continue, restart, home and the sound
// and music switches.
#include "platform/core/ComponentRegistry.h"
#include "screens/GameWindow.h"

class PauseGameView : public GameWindow {
    TS_COMPONENT(PauseGameView)
public:
    platform::Button* continueButton = nullptr;
    platform::Button* restartButton = nullptr;
    platform::Button* homeButton = nullptr;
    platform::Button* soundButton = nullptr;
    platform::Button* musicButton = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnContinueBtnClick();
    void OnRestartBtnClick();
    void OnHomeBtnClick();
    void OnSoundBtnClick();
    void OnMusicBtnClick();

    void OnBackKey() override { OnContinueBtnClick(); }
    void OnMainKey() override { OnContinueBtnClick(); }

private:
    platform::UIImage* soundImage_ = nullptr;
    platform::UIImage* musicImage_ = nullptr;
};
