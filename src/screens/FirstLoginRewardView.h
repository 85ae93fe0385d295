#pragma once
// The first-login reward, shown over the first level ever started: 500 coins and one of
// each prop. Until it is taken the tiles cannot be clicked and the countdown stands still.
#include <cstdint>

#include "platform/core/ComponentRegistry.h"
#include "screens/GameWindow.h"

class FirstLoginRewardView : public GameWindow {
    TS_COMPONENT(FirstLoginRewardView)
public:
    static constexpr int32_t kRewardCoins = 500;

    platform::Button* getButton = nullptr;

    void Awake() override;
    void OnGetBtnClick();

    void OnMainKey() override { OnGetBtnClick(); }
};
