#pragma once
// The small offer a prop button opens when the player has none of that prop left: what it
// does, its price, the player's coins, and buy or close. Buying pays from the coins and
// adds one to the stock; without enough coins nothing is paid and the window says so.
// While it is up the board takes no taps and the countdown waits.
#include <string>

#include "board/PropsType.h"
#include "platform/core/ComponentRegistry.h"
#include "screens/GameWindow.h"

class PropOfferView : public GameWindow {
    TS_COMPONENT(PropOfferView)
public:
    static constexpr const char* kWindow = "PropOfferView";

    PropsType props = PropsType::hint;
    platform::Button* buyButton = nullptr;
    platform::Button* closeButton = nullptr;

    // Shows the window offering `props`.
    static void Open(PropsType props);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Offer(PropsType offered);
    void OnBuyBtnClick();
    void OnCloseBtnClick();

    void OnBackKey() override { OnCloseBtnClick(); }
    void OnMainKey() override { OnBuyBtnClick(); }

    // The stock of a prop in the progress store.
    static int32_t& StockOf(PropsType props);

private:
    void ShowRefusal(bool refused);
    bool wasCounting_ = false;
};
