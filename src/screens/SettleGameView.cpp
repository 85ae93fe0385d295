#include "screens/SettleGameView.h"

#include "board/GameLogic.h"
#include "persistence/AppConst.h"
#include "persistence/LevelRecords.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "screens/AudioManager.h"

TS_REGISTER_COMPONENT(SettleGameView);

namespace {
constexpr const char* kWindow = "SettleGameView";
constexpr const char* kAffordable = "button_secondary";
constexpr const char* kUnaffordable = "button_disabled";

void Show(platform::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
}  // namespace

void SettleGameView::Awake() {
    continueButton = ButtonPart("continueButton");
    restartButton = ButtonPart("restartButton");
    homeButton = ButtonPart("homeButton");
    resurrectionButton = ButtonPart("resurrectionButton");
    victory = Part("victory");
    fail = Part("fail");
    coinGain = TextPart("coinGain");
    resurrectionLabel_ = TextPart("resurrectionLabel");
    resurrectionImage_ = resurrectionButton ? resurrectionButton->GetComponent<platform::UIImage>() : nullptr;
    starList.clear();
    if (platform::GameObject* stars = Part("starList"))
        for (const auto& child : stars->children()) starList.push_back(child.get());
    Wire(continueButton, &SettleGameView::OnContinueBtnClick);
    Wire(restartButton, &SettleGameView::OnRestartBtnClick);
    Wire(homeButton, &SettleGameView::OnHomeBtnClick);
    Wire(resurrectionButton, &SettleGameView::OnResurrectionBtnClick);
    // A win on screen when the game closes is paid and moves the progress before the
    // close save writes: otherwise its stars would be kept, its coins lost, and the next
    // start would deal the won level again.
    if (platform::Engine::HasCurrent()) {
        platform::Ref<SettleGameView> alive(this);
        platform::Engine::Current().AddCloseListener(
            [alive] {
                SettleGameView* view = alive.Get();
                if (view && view->gameObject().activeInHierarchy()) view->Pay();
            },
            platform::Engine::ClosePhase::Settle);
    }
}

void SettleGameView::OnEnable() {
    GameLogic* logic = GameLogic::Instance();
    Show(fail, false);
    Show(victory, false);
    if (continueButton) Show(&continueButton->gameObject(), true);
    logic->isCanCliCk = false;
    starCount = logic->gameStar;
    if (starCount <= 0) {
        Show(fail, true);
        if (continueButton) Show(&continueButton->gameObject(), false);
        ShowResurrectPrice();
        // A loss records nothing, so a later home pays nothing either.
        previousBest_ = -1;
        wasNewest_ = false;
        return;
    }
    Show(victory, true);
    if (coinGain) coinGain->SetText("+" + std::to_string(starCount * kCoinsPerStar));
    for (size_t i = 0; i < starList.size(); ++i) Show(starList[i], static_cast<int32_t>(i) == starCount);
    wasNewest_ = logic->playerLevel == AppConst::PlayerCompleteLevel;
    // By level number: after a save was lost the records may start past level 1.
    if (LevelInfoToSave* record = LevelRecords::Find(logic->completeLevelList, logic->playerLevel)) {
        previousBest_ = record->starCount;
        if (wasNewest_ || starCount > record->starCount) record->starCount = starCount;
    } else {
        previousBest_ = -1;
    }
    AppConst::IsNewGame = 1;
}

void SettleGameView::Pay() {
    if (starCount <= 0) return;
    if (wasNewest_) {
        AppConst::TotalCurrencyCount = AppConst::AddCount(AppConst::TotalCurrencyCount, starCount * kCoinsPerStar);
        AppConst::PlayerCompleteLevel = AppConst::AddCount(AppConst::PlayerCompleteLevel, 1);
        // Paid once: a second home or continue on the same result (keys and a click in
        // one frame) must not pay again.
        starCount = 0;
        return;
    }
    const int32_t d = starCount - previousBest_;
    if (d >= 1) AppConst::TotalCurrencyCount = AppConst::AddCount(AppConst::TotalCurrencyCount, int64_t{d} * kCoinsPerStar);
    starCount = 0;
}

void SettleGameView::OnContinueBtnClick() {
    AudioManager::Instance()->PlayBtnClickAudio();
    GameLogic* logic = GameLogic::Instance();
    const bool newest = wasNewest_;
    Pay();
    if (newest) logic->CreateNewGame();
    else logic->BackToLevelPage();
    BaseWindow::Instance()->HideWindow(kWindow);
    logic->isCanCliCk = true;
}

void SettleGameView::OnHomeBtnClick() {
    Pay();
    AudioManager::Instance()->PlayBtnClickAudio();
    GameLogic* logic = GameLogic::Instance();
    logic->BackToHome();
    BaseWindow::Instance()->HideWindow(kWindow);
    logic->isCanCliCk = true;
}

void SettleGameView::OnRestartBtnClick() {
    AudioManager::Instance()->PlayBtnClickAudio();
    GameLogic* logic = GameLogic::Instance();
    starCount = 0;
    logic->RestartGame();
    BaseWindow::Instance()->HideWindow(kWindow);
    logic->isCanCliCk = true;
}

void SettleGameView::OnResurrectionBtnClick() {
    GameLogic* logic = GameLogic::Instance();
    if (!logic->Resurrect()) {
        // Closing would leave a full box under a stopped countdown with nothing to do;
        // the window stays, and its button already reads why.
        ShowResurrectPrice();
        return;
    }
    BaseWindow::Instance()->HideWindow(kWindow);
    logic->isCanCliCk = true;
}

void SettleGameView::OnMainKey() {
    if (starCount > 0) OnContinueBtnClick();
    else if (fail && fail->activeSelf()) OnResurrectionBtnClick();
}

void SettleGameView::ShowResurrectPrice() {
    const bool affordable = AppConst::TotalCurrencyCount >= kResurrectPrice;
    if (resurrectionLabel_)
        resurrectionLabel_->SetText(affordable ? "REVIVE  50" : "NEED 50 COINS");
    if (resurrectionImage_) resurrectionImage_->SetSprite(affordable ? kAffordable : kUnaffordable);
}
