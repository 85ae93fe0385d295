#pragma once
// The shop: one prop at a time for coins (hint 50, backstep 100, refresh 150; the price
// labels on the buttons are authored and match). Closing it refreshes the game screen's
// counters.
#include "board/PropsType.h"
#include "platform/core/ComponentRegistry.h"
#include "screens/GameWindow.h"

class ShopView : public GameWindow {
    TS_COMPONENT(ShopView)
public:
    platform::Button* hintGetButton = nullptr;
    platform::Button* backstepGetButton = nullptr;
    platform::Button* refreshGetButton = nullptr;
    platform::Button* closeButton = nullptr;
    platform::Text* coinCount = nullptr;

    void Awake() override;
    void OnEnable() override;

    void OnHintGetBtnClick();
    void OnBackstepGetBtnClick();
    void OnRefreshGetBtnClick();
    void OnCloseBtnClick();

    void OnBackKey() override { OnCloseBtnClick(); }
    void OnMainKey() override { OnCloseBtnClick(); }

private:
    void Buy(PropsType props, int32_t& stock);
    void ShowCoins();
};
