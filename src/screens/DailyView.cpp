/*
 * Runs one daily board from deal to result on top of the shared game controller. Open deals the
 * board, records the start and resets the countdown; Update counts down and opens the result
 * window at zero. That window calls Settle, which judges the board, records a win and pays its
 * coins, and Leave hands the controller back to the campaign. inPlay_ and settled_ steer all this:
 * time runs while the first is set and the second is not, and Settle does its work once per Open.
 * Start must have loaded the record before a board is opened.
 */
#include "screens/DailyView.h"

#include <cstdio>

#include "board/GameLogic.h"
#include "daily/DailyBoard.h"
#include "daily/DailyRules.h"
#include "framework/BaseWindow.h"
#include "persistence/AppConst.h"
#include "persistence/PeriodicSave.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "screens/AudioManager.h"
#include "screens/GameView.h"

TS_REGISTER_COMPONENT(DailyView);

namespace {
constexpr const char* kCampaignResult = "SettleGameView";

// A missing object and a missing component are both logged and give null, so the callers test each
// pointer before use.
template <class T>
T* Named(const char* name) {
    platform::GameObject* go = platform::SceneManager::Current().FindByName(name);
    T* c = go ? go->GetComponent<T>() : nullptr;
    if (!c) platform::Log::Error(std::string("DailyView: the scene has no ") + T::kTypeName + " named \"" + name + "\"");
    return c;
}
}  // namespace

std::string DailyView::Clock(float seconds, bool roundUp) {
    // The cast drops the fraction after the addition: 59.2 seconds rounded up becomes 60.199,
    // shown as "1:00", and 65.5 to the nearest becomes 66, shown as "1:06". Zero and negative
    // times give "0:00".
    const int s = seconds > 0 ? static_cast<int>(seconds + (roundUp ? 0.999f : 0.5f)) : 0;
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", s / 60, s % 60);
    return text;
}

void DailyView::Awake() {
    dailyBtn = Named<platform::Button>("dailyBtn");
    dailyQuitBtn = Named<platform::Button>("dailyQuitBtn");
    dailyTitle = Named<platform::Text>("dailyTitle");
    dailyTime = Named<platform::Text>("dailyTime");
    dailySlider = Named<platform::Slider>("dailySlider");
    dailyStreak = Named<platform::Text>("dailyStreak");
    dailyHud = platform::SceneManager::Current().FindByName("dailyHud");
    dailyStreakBadge = platform::SceneManager::Current().FindByName("dailyStreakBadge");
    if (dailyBtn) dailyBtn->onClick.AddListener([this] { OnDailyBtnClick(); });
    if (dailyQuitBtn) dailyQuitBtn->onClick.AddListener([this] { OnDailyQuitBtnClick(); });
}

void DailyView::Start() {
    recordFile_ = daily::DailyRecordFile::DefaultPath();
    // Load receives the address of mayWrite_, and StoreRecord writes nothing while that flag is
    // false; the record in memory still changes and is still shown.
    record_ = daily::DailyRecordFile::Load(recordFile_, &mayWrite_);
    ShowStreak();
}

void DailyView::ShowStreak() {
    const int32_t streak = record_.CurrentStreak(today());
    if (dailyStreak) dailyStreak->SetText(std::to_string(streak));
    if (dailyStreakBadge) dailyStreakBadge->SetActive(streak > 0);
}

void DailyView::StoreRecord() {
    if (mayWrite_) daily::DailyRecordFile::Store(recordFile_, record_);
}

void DailyView::OnDailyBtnClick() {
    AudioManager::Instance()->PlayBtnClickAudio();
    Open();
}

void DailyView::OnDailyQuitBtnClick() {
    AudioManager::Instance()->PlayBtnClickAudio();
    Leave();
}

bool DailyView::Open() {
    GameLogic* logic = GameLogic::Instance();
    GameView* view = GameView::Of(*logic);
    // Checked before anything is changed, so without a view the controller keeps its level and
    // board.
    if (!view) return false;
    // The date is fixed for the whole attempt. A board opened before midnight and won after it is
    // recorded for the day it was dealt.
    boardDate_ = today();
    // The campaign's level in play was snapshotted when it was left for the home page;
    // from here on the controller holds no campaign level, so nothing snapshots this board
    // into a campaign record.
    logic->playerLevel = 0;
    deal_ = daily::DealDailyBoard(*logic, boardDate_);
    // A failed deal ends here, before the start is recorded, the result window is redirected or
    // the daily bar is shown.
    if (!deal_.dealt) return false;
    daily::RecordStart(record_, boardDate_);
    StoreRecord();
    BaseWindow::Instance()->SetStandIn(kCampaignResult, kResultWindow);
    view->EnterGame();
    // The campaign's bar (level, stars, props, pause) is not the daily's: its own bar shows.
    if (view->gameView) view->gameView->SetActive(false);
    if (dailyHud) dailyHud->SetActive(true);
    view->isCanCalculateTime = false;
    logic->isCanCliCk = true;
    logic->gameStar = 3;
    inPlay_ = true;
    // Both flags are cleared for a retry: a set settled_ would stop the clock and make Settle
    // return the previous result, and a set timeUp_ would turn a cleared board into a loss.
    settled_ = false;
    timeUp_ = false;
    secondsLeft_ = daily::DailyRules::kCountdownSeconds;
    if (dailyTitle) dailyTitle->SetText("DAILY " + boardDate_.ToString());
    ShowClock();
    platform::Log::Info("daily " + boardDate_.ToString() + " started");
    return true;
}

void DailyView::Leave() {
    GameLogic* logic = GameLogic::Instance();
    BaseWindow::Instance()->HideWindow(kResultWindow);
    // Takes back the redirection made in Open, so that it does not outlast the daily board.
    BaseWindow::Instance()->SetStandIn(kCampaignResult, "");
    logic->InitGameData();
    // Settle and the end of the countdown both switch clicks off, so they are switched on again
    // for the campaign.
    logic->isCanCliCk = true;
    inPlay_ = false;
    if (dailyHud) dailyHud->SetActive(false);
    if (GameView* view = GameView::Of(*logic)) view->BackToHome();
    // The badge is refreshed on the way home because a win may just have changed the streak.
    ShowStreak();
}

std::optional<DailyStreakSource::Streaks> DailyView::DailyStreaks() const {
    // No recorded day means no row at all, which differs from a record whose current streak is 0.
    if (record_.days.empty()) return std::nullopt;
    return Streaks{record_.CurrentStreak(today()), record_.bestStreak};
}

void DailyView::ShowClock() {
    if (dailyTime) dailyTime->SetText(Clock(secondsLeft_, true));
    // The slider takes the share of time left: 1 at the start, 0.5 at half time.
    if (dailySlider) dailySlider->SetValue(secondsLeft_ / daily::DailyRules::kCountdownSeconds);
}

void DailyView::Update() {
    if (!inPlay_ || settled_) return;
    secondsLeft_ -= platform::Time::deltaTime();
    ShowClock();
    if (secondsLeft_ <= 0) {
        // Set before the window opens, because Settle reads it to tell a loss on time from a full
        // tray.
        timeUp_ = true;
        GameLogic::Instance()->isCanCliCk = false;
        BaseWindow::Instance()->ShowWindow(kResultWindow);
    }
}

DailyView::Result DailyView::Settle() {
    if (settled_ || !inPlay_) return result_;
    settled_ = true;
    GameLogic* logic = GameLogic::Instance();
    logic->isCanCliCk = false;
    result_ = Result{};
    result_.timeUp = timeUp_;
    // A win needs an empty board and time left; clearing the last tile does not count once the
    // countdown has ended.
    result_.won = !timeUp_ && logic->tileList.empty();
    result_.seconds = daily::DailyRules::kCountdownSeconds - secondsLeft_;
    if (result_.won) {
        // Recorded before bestStreak and bestSeconds are copied below, so the result shows bests
        // that include this win.
        result_.win = daily::RecordWin(record_, boardDate_, result_.seconds);
        if (result_.win.paid) {
            // The campaign's own coin balance, saved as every other coin is; the save is
            // asked for now so a close right after the win cannot lose what was paid.
            result_.coins = daily::DailyRules::kWinCoins;
            AppConst::TotalCurrencyCount = AppConst::AddCount(AppConst::TotalCurrencyCount, result_.coins);
            if (OpenSaveGateOnChange(*logic)) logic->SaveData();
        }
        StoreRecord();
        platform::Log::Info("daily " + boardDate_.ToString() + " won in " + Clock(result_.seconds) + ", streak " +
                            std::to_string(result_.win.streak) + (result_.win.paid ? ", paid" : ", already paid"));
    } else {
        platform::Log::Info("daily " + boardDate_.ToString() + (timeUp_ ? " lost: time is up" : " lost: the tray is full"));
        // Tiles in the tray count as uncleared too: 20 on the board and 5 in the tray make 25 to
        // go.
        result_.tilesLeft = static_cast<int32_t>(logic->tileList.size() + logic->waitingToMergeTileList.size());
        // Both streaks are measured from the board's date and not from today(), so they stay
        // comparable when midnight passes during play.
        result_.streakNow = record_.CurrentStreak(boardDate_);
        result_.streakIfWon = record_.StreakIfWon(boardDate_);
    }
    result_.bestStreak = record_.bestStreak;
    result_.bestSeconds = record_.bestSeconds;
    return result_;
}
