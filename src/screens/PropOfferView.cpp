/*
 * Offers one more of a prop for coins. Open shows the window first, then finds its component and
 * calls Offer to fill in the texts. OnEnable and OnDisable bracket the time on screen, holding
 * tile clicks and the countdown. Buying either adds to the stock and hides the window, or leaves
 * it up with a refusal.
 */
#include "screens/PropOfferView.h"

#include "board/GameLogic.h"
#include "persistence/AppConst.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "props/PropPrice.h"
#include "screens/AudioManager.h"
#include "screens/GameView.h"

TS_REGISTER_COMPONENT(PropOfferView);

namespace {
struct OfferText {
    const char* title;
    const char* blurb;
    const char* icon;
};

OfferText TextFor(PropsType props) {
    switch (props) {
        case PropsType::backstep: return {"Undo", "Puts your last tile back", "btn_backstep"};
        case PropsType::refresh: return {"Shuffle", "Deals the board's faces anew", "btn_refresh"};
        // Hint leaves the switch and shares the return below, so every path returns a text.
        case PropsType::hint: break;
    }
    return {"Hint", "Takes a matching tile for you", "btn_hint"};
}

void SetText(platform::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}
}  // namespace

// Returns a reference into AppConst, so adding to the result changes the stored count itself.
int32_t& PropOfferView::StockOf(PropsType props) {
    switch (props) {
        case PropsType::backstep: return AppConst::BackstepCount;
        case PropsType::refresh: return AppConst::RefreshCount;
        case PropsType::hint: break;
    }
    return AppConst::HintCount;
}

// If the window or its component is not found, no offer is filled in.
void PropOfferView::Open(PropsType offered) {
    BaseWindow::Instance()->ShowWindow(kWindow);
    if (platform::GameObject* w = BaseWindow::Instance()->FindWindow(kWindow))
        if (auto* view = w->GetComponent<PropOfferView>()) view->Offer(offered);
}

void PropOfferView::Awake() {
    buyButton = ButtonPart("buyButton");
    closeButton = ButtonPart("closeButton");
    Wire(buyButton, &PropOfferView::OnBuyBtnClick);
    Wire(closeButton, &PropOfferView::OnCloseBtnClick);
}

void PropOfferView::OnEnable() {
    GameLogic* logic = GameLogic::Instance();
    logic->isCanCliCk = false;
    GameView* view = GameView::Of(*logic);
    // Remembers whether the countdown was running, so that closing the offer does not start one
    // that was already stopped.
    wasCounting_ = view && view->isCanCalculateTime;
    if (view) view->isCanCalculateTime = false;
}

void PropOfferView::OnDisable() {
    GameLogic* logic = GameLogic::Instance();
    logic->isCanCliCk = true;
    // Restarts the countdown only if OnEnable stopped it; the flag is then cleared for the next
    // opening.
    if (GameView* view = GameView::Of(*logic); wasCounting_ && view) view->isCanCalculateTime = true;
    wasCounting_ = false;
}

void PropOfferView::Offer(PropsType offered) {
    props = offered;
    const OfferText text = TextFor(offered);
    SetText(TextPart("offerTitle"), text.title);
    SetText(TextPart("offerBlurb"), text.blurb);
    if (platform::UIImage* icon = ImagePart("offerIcon")) icon->SetSprite(text.icon);
    // A prop without a price reads 0 here.
    SetText(TextPart("offerPrice"), std::to_string(PropPrice(offered).value_or(0)));
    SetText(TextPart("offerCoins"), "You have " + std::to_string(AppConst::TotalCurrencyCount));
    // Clears the note and the disabled look that a refused purchase may have left from an earlier
    // offer.
    ShowRefusal(false);
}

void PropOfferView::ShowRefusal(bool refused) {
    if (platform::GameObject* note = Part("offerNote")) note->SetActive(refused);
    if (platform::UIImage* image = buyButton ? buyButton->GetComponent<platform::UIImage>() : nullptr)
        image->SetSprite(refused ? "button_disabled" : "button_primary");
}

void PropOfferView::OnBuyBtnClick() {
    AudioManager::Instance()->PlayBtnClickAudio();
    GameLogic* logic = GameLogic::Instance();
    // On a refusal the stock is untouched and the window stays, so the player can read the note
    // and close it.
    if (!logic->PurchaseProps(props)) {
        ShowRefusal(true);
        return;
    }
    // The stock grows before DisplayPropsCount, so the refreshed counts include the new prop.
    StockOf(props) += 1;
    logic->DisplayPropsCount();
    BaseWindow::Instance()->HideWindow(kWindow);
}

void PropOfferView::OnCloseBtnClick() {
    AudioManager::Instance()->PlayBtnClickAudio();
    BaseWindow::Instance()->HideWindow(kWindow);
}
