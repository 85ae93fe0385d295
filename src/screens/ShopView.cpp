/*
 * Sells props from a window that stays open between purchases. Each get button calls Buy with its
 * prop and the matching AppConst counter, and the coin label is redrawn on opening and after each
 * successful purchase.
 */
#include "screens/ShopView.h"

#include <string>

#include "board/GameLogic.h"
#include "persistence/AppConst.h"
#include "platform/ui/Text.h"
#include "screens/AudioManager.h"

TS_REGISTER_COMPONENT(ShopView);

void ShopView::Awake() {
    hintGetButton = ButtonPart("hintGetButton");
    backstepGetButton = ButtonPart("backstepGetButton");
    refreshGetButton = ButtonPart("refreshGetButton");
    closeButton = ButtonPart("closeButton");
    coinCount = TextPart("coinCount");
    Wire(hintGetButton, &ShopView::OnHintGetBtnClick);
    Wire(backstepGetButton, &ShopView::OnBackstepGetBtnClick);
    Wire(refreshGetButton, &ShopView::OnRefreshGetBtnClick);
    Wire(closeButton, &ShopView::OnCloseBtnClick);
}

void ShopView::OnEnable() { ShowCoins(); }

void ShopView::ShowCoins() {
    if (coinCount) coinCount->SetText(std::to_string(AppConst::TotalCurrencyCount));
}

// `stock` refers to the stored counter, so it must belong to `props`. A refused purchase returns
// before the stock or the label changes. AddCount keeps a count near its limit from wrapping.
void ShopView::Buy(PropsType props, int32_t& stock) {
    AudioManager::Instance()->PlayBtnClickAudio();
    if (!GameLogic::Instance()->PurchaseProps(props)) return;
    stock = AppConst::AddCount(stock, 1);
    ShowCoins();
}

void ShopView::OnHintGetBtnClick() { Buy(PropsType::hint, AppConst::HintCount); }

void ShopView::OnBackstepGetBtnClick() { Buy(PropsType::backstep, AppConst::BackstepCount); }

void ShopView::OnRefreshGetBtnClick() { Buy(PropsType::refresh, AppConst::RefreshCount); }

void ShopView::OnCloseBtnClick() {
    AudioManager::Instance()->PlayBtnClickAudio();
    BaseWindow::Instance()->HideWindow("ShopView");
    // Buy redraws only the coin label, so the prop counters catch up here, once for all purchases
    // made.
    GameLogic::Instance()->DisplayPropsCount();
}
