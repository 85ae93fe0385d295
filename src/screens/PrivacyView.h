#pragma once
// The privacy notice inside the game, opened from the settings window; its back button
// returns to it.
#include "platform/core/ComponentRegistry.h"
#include "screens/GameWindow.h"

class PrivacyView : public GameWindow {
    TS_COMPONENT(PrivacyView)
public:
    platform::Button* backBtn = nullptr;

    void Awake() override;
    void OnBackBtnClick();

    void OnBackKey() override { OnBackBtnClick(); }
    void OnMainKey() override { OnBackBtnClick(); }
};
