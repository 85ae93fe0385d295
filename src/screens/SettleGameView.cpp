#include "screens/SettleGameView.h"

#include <algorithm>

#include "board/GameLogic.h"
#include "persistence/AppConst.h"
#include "persistence/LevelRecords.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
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
    rewardLine_ = Part("rewardLine");
    noRewardLine_ = Part("noRewardLine");
    failHint_ = Part("failHint");
    restartHint_ = Part("restartHint");
    trayFull_ = Part("trayFull");
    timeUp_ = Part("timeUp");
    tooSlow_ = Part("tooSlow");
    // The bottom row as authored for a win; after a loss, without continue, its two round
    // buttons are set in the middle of the panel at the same distance apart.
    if (homeButton) homeAt_ = homeButton->transform().localPosition;
    if (restartButton) restartAt_ = restartButton->transform().localPosition;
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
        ShowLoss(*logic);
        // A loss records nothing, so a later home pays nothing either.
        previousBest_ = -1;
        wasNewest_ = false;
        return;
    }
    PlaceBottomRow(false);
    Show(victory, true);
    for (size_t i = 0; i < starList.size(); ++i) Show(starList[i], static_cast<int32_t>(i) == starCount);
    wasNewest_ = logic->playerLevel == AppConst::PlayerCompleteLevel;
    // By level number: after a save was lost the records may start past level 1.
    if (LevelInfoToSave* record = LevelRecords::Find(logic->completeLevelList, logic->playerLevel)) {
        previousBest_ = record->starCount;
        if (wasNewest_ || starCount > record->starCount) record->starCount = starCount;
    } else {
        previousBest_ = -1;
    }
    // The coins the player will really get: a replay pays only for stars above its best.
    const int32_t coins = CoinsToPay();
    if (coinGain) coinGain->SetText("+" + std::to_string(coins));
    Show(rewardLine_, coins > 0);
    Show(noRewardLine_, coins == 0);
    AppConst::IsNewGame = 1;
}

// Why the level was lost, and what can still be done: a revive while there are tiles to
// play, only a restart once the board was cleared too slowly for a star.
void SettleGameView::ShowLoss(const GameLogic& logic) {
    Show(fail, true);
    if (continueButton) Show(&continueButton->gameObject(), false);
    const bool trayFull = static_cast<int32_t>(logic.waitingToMergeTileList.size()) >= logic.tileBoxTotalPos;
    const bool cleared = logic.tileList.empty();
    Show(trayFull_, trayFull);
    Show(tooSlow_, !trayFull && cleared);
    Show(timeUp_, !trayFull && !cleared);
    Show(failHint_, !cleared);
    Show(restartHint_, cleared);
    if (resurrectionButton) Show(&resurrectionButton->gameObject(), !cleared);
    PlaceBottomRow(true);
    ShowResurrectPrice();
}

void SettleGameView::PlaceBottomRow(bool lost) {
    if (!homeButton || !restartButton) return;
    const float half = (restartAt_.x - homeAt_.x) * 0.5f;
    homeButton->transform().localPosition = lost ? platform::Vector3{-half, homeAt_.y, homeAt_.z} : homeAt_;
    restartButton->transform().localPosition = lost ? platform::Vector3{half, restartAt_.y, restartAt_.z} : restartAt_;
}

int32_t SettleGameView::CoinsToPay() const {
    if (starCount <= 0) return 0;
    if (wasNewest_) return starCount * kCoinsPerStar;
    // A record never won reads -1: it is no best to count from.
    const int32_t above = starCount - std::max(previousBest_, 0);
    return above > 0 ? above * kCoinsPerStar : 0;
}

void SettleGameView::Pay() {
    // Counters saturate: a stored count near the limit must not wrap.
    AppConst::TotalCurrencyCount = AppConst::AddCount(AppConst::TotalCurrencyCount, CoinsToPay());
    if (starCount > 0 && wasNewest_) AppConst::PlayerCompleteLevel = AppConst::AddCount(AppConst::PlayerCompleteLevel, 1);
    // Paid once: a second home or continue on the same result (keys and a click in one
    // frame) must not pay again.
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
    else if (resurrectionButton && resurrectionButton->gameObject().activeInHierarchy()) OnResurrectionBtnClick();
    else if (fail && fail->activeSelf()) OnRestartBtnClick();
}

void SettleGameView::ShowResurrectPrice() {
    const bool affordable = AppConst::TotalCurrencyCount >= kResurrectPrice;
    if (resurrectionLabel_)
        resurrectionLabel_->SetText(affordable ? "REVIVE  50" : "NEED 50 COINS");
    if (resurrectionImage_) resurrectionImage_->SetSprite(affordable ? kAffordable : kUnaffordable);
}
