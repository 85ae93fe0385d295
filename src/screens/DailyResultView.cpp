#include "screens/DailyResultView.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/AudioManager.h"
#include "screens/DailyView.h"

TS_REGISTER_COMPONENT(DailyResultView);

namespace {
void Say(platform::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}
}  // namespace

void DailyResultView::Awake() {
    homeButton = ButtonPart("homeButton");
    retryButton = ButtonPart("retryButton");
    title_ = TextPart("resultTitle");
    reason_ = TextPart("resultReason");
    streak_ = TextPart("streakCount");
    coins_ = TextPart("coinLine");
    time_ = TextPart("timeLine");
    flame_ = Part("streakFlame");
    coinRow_ = Part("coinRow");
    paidLine_ = Part("paidLine");
    if (homeButton) homeAt_ = homeButton->transform().localPosition;
    Wire(homeButton, &DailyResultView::OnHomeBtnClick);
    Wire(retryButton, &DailyResultView::OnRetryBtnClick);
}

void DailyResultView::OnEnable() {
    DailyView* daily = platform::SceneManager::Current().FindObjectOfType<DailyView>();
    if (!daily) return;
    const DailyView::Result r = daily->Settle();
    won_ = r.won;
    const std::string date = daily->BoardDate().ToString();
    if (flame_) flame_->SetActive(r.won);
    if (coinRow_) coinRow_->SetActive(r.won && r.win.paid);
    if (paidLine_) paidLine_->SetActive(r.won && !r.win.paid);
    if (retryButton) retryButton->gameObject().SetActive(!r.won);
    if (homeButton) homeButton->transform().localPosition = r.won ? platform::Vector3{0, homeAt_.y, homeAt_.z} : homeAt_;
    if (r.won) {
        Say(title_, "DAILY CLEAR!");
        Say(reason_, date);
        Say(streak_, r.win.streak == 1 ? "1 DAY STREAK" : std::to_string(r.win.streak) + " DAY STREAK");
        Say(coins_, "+" + std::to_string(r.coins));
        Say(time_, "Time " + DailyView::Clock(r.seconds) + "   Best " + DailyView::Clock(r.bestSeconds) + "   Best streak " +
                       std::to_string(r.bestStreak));
    } else {
        Say(title_, "NOT THIS TIME");
        Say(reason_, r.timeUp ? "Time's up" : "Tray full");
        Say(streak_, "");
        Say(time_, "The board can be cleared: try another order");
    }
}

void DailyResultView::OnHomeBtnClick() {
    if (!gameObject().activeSelf()) return;
    AudioManager::Instance()->PlayBtnClickAudio();
    if (DailyView* daily = platform::SceneManager::Current().FindObjectOfType<DailyView>()) daily->Leave();
}

void DailyResultView::OnRetryBtnClick() {
    if (!gameObject().activeSelf() || won_) return;
    AudioManager::Instance()->PlayBtnClickAudio();
    DailyView* daily = platform::SceneManager::Current().FindObjectOfType<DailyView>();
    BaseWindow::Instance()->HideWindow(DailyView::kResultWindow);
    if (daily) daily->Open();
}

void DailyResultView::OnMainKey() {
    if (won_) OnHomeBtnClick();
    else OnRetryBtnClick();
}
