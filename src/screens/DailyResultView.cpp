/*
 * Settles the daily board when the window is enabled and lays out the win or the loss. Awake binds
 * the parts and remembers their authored positions; OnEnable takes the result from
 * DailyView::Settle and fills every line from it. The outcome kept in won_ then decides what the
 * main key and the retry button do. Home leaves the daily, while retry closes the window and deals
 * again.
 */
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
    // Taken before OnEnable moves anything, so a later showing can start from the authored places
    // instead of the last shifted ones.
    if (homeButton) homeAt_ = homeButton->transform().localPosition;
    if (streak_) streakAt_ = streak_->transform().localPosition;
    Wire(homeButton, &DailyResultView::OnHomeBtnClick);
    Wire(retryButton, &DailyResultView::OnRetryBtnClick);
}

void DailyResultView::OnEnable() {
    DailyView* daily = platform::SceneManager::Current().FindObjectOfType<DailyView>();
    if (!daily) return;
    // Opening the window is what settles the board. Settle returns the stored result when called
    // again, so enabling the window twice records a win once.
    const DailyView::Result r = daily->Settle();
    won_ = r.won;
    const std::string date = daily->BoardDate().ToString();
    if (flame_) flame_->SetActive(r.won);
    if (coinRow_) coinRow_->SetActive(r.won && r.win.paid);
    // A win on a day already paid shows this line in place of the coin row.
    if (paidLine_) paidLine_->SetActive(r.won && !r.win.paid);
    if (retryButton) retryButton->gameObject().SetActive(!r.won);
    // After a win x becomes 0 and the authored height is kept; after a loss the authored position
    // is restored, which also undoes an earlier win's shift.
    if (homeButton) homeButton->transform().localPosition = r.won ? platform::Vector3{0, homeAt_.y, homeAt_.z} : homeAt_;
    // A loss has no flame nor coins: the line of what is at stake sits midway between the
    // reason and the hint.
    if (streak_) {
        platform::Vector3 at = streakAt_;
        // With the reason at y 40 and the time line at y -20, the streak line goes to y 10.
        if (!r.won && reason_ && time_)
            at.y = (reason_->transform().localPosition.y + time_->transform().localPosition.y) / 2;
        streak_->transform().localPosition = at;
    }
    if (r.won) {
        Say(title_, "DAILY CLEAR!");
        Say(reason_, date);
        Say(streak_, std::to_string(r.win.streak) + " DAY STREAK");
        Say(coins_, "+" + std::to_string(r.coins));
        // A win of 65 seconds against a best of 58 reads "Time 1:05   Best 0:58", followed by the
        // best streak; a record time says "a new best" instead of repeating itself.
        Say(time_, "Time " + DailyView::Clock(r.seconds) + (r.win.bestTime ? ", a new best" : "   Best " + DailyView::Clock(r.bestSeconds)) +
                       "   Best streak " + std::to_string(r.bestStreak));
    } else {
        Say(title_, "NOT THIS TIME");
        Say(reason_, std::string(r.timeUp ? "Time's up" : "Tray full") + ": " + std::to_string(r.tilesLeft) +
                         (r.tilesLeft == 1 ? " tile" : " tiles") + " to go");
        // With a streak of 4 that a win would make 5, the line offers "a 5 day streak"; from 0 to
        // 1 it speaks of starting one. When a win would add nothing, the present streak is shown,
        // or an empty line if it is 0.
        if (r.streakIfWon > r.streakNow)
            Say(streak_, r.streakIfWon == 1 ? "Win to start a streak" : "Win for a " + std::to_string(r.streakIfWon) + " day streak");
        else
            Say(streak_, r.streakNow > 0 ? "Your streak stands at " + std::to_string(r.streakNow) : "");
        Say(time_, "This board can be cleared: try again");
    }
}

void DailyResultView::OnHomeBtnClick() {
    if (!gameObject().activeSelf()) return;
    AudioManager::Instance()->PlayBtnClickAudio();
    if (DailyView* daily = platform::SceneManager::Current().FindObjectOfType<DailyView>()) daily->Leave();
}

void DailyResultView::OnRetryBtnClick() {
    // The main key and the button both come through here, so the test on won_ keeps a won board
    // from being dealt again from this window.
    if (!gameObject().activeSelf() || won_) return;
    AudioManager::Instance()->PlayBtnClickAudio();
    DailyView* daily = platform::SceneManager::Current().FindObjectOfType<DailyView>();
    BaseWindow::Instance()->HideWindow(DailyView::kResultWindow);
    // Open reads the date anew and clears the settled state, so the next showing of this window
    // settles the new attempt.
    if (daily) daily->Open();
}

void DailyResultView::OnMainKey() {
    if (won_) OnHomeBtnClick();
    else OnRetryBtnClick();
}
