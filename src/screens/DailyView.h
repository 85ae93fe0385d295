#pragma once
// The daily challenge on the game screen: the home page's DAILY button deals the day's board
// into the game controller, this view's own bar shows the fixed countdown, and the result
// goes to the daily's own window, never the campaign's. While a daily board is in play the
// controller's level is 0, so no campaign record is snapshotted or paid; leaving it clears
// the board, and the campaign's start button brings its level back from its record.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "daily/DailyBoard.h"
#include "daily/DailyDate.h"
#include "daily/DailyRecord.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "daily/DailyStreakSource.h"

namespace platform {
class Button;
class Slider;
class Text;
}  // namespace platform

class DailyView : public platform::Component, public DailyStreakSource {
    TS_COMPONENT(DailyView)
public:
    static constexpr const char* kResultWindow = "DailyResultView";

    platform::Button* dailyBtn = nullptr;
    platform::GameObject* dailyHud = nullptr;
    platform::Button* dailyQuitBtn = nullptr;
    platform::Text* dailyTitle = nullptr;
    platform::Text* dailyTime = nullptr;
    platform::Slider* dailySlider = nullptr;
    platform::GameObject* dailyStreakBadge = nullptr;
    platform::Text* dailyStreak = nullptr;

    // The player's local date; tests and the survey set their own.
    std::function<daily::DailyDate()> today = &daily::DailyDate::Today;

    // What the result window shows, settled once when it opens.
    struct Result {
        bool won = false;
        bool timeUp = false;
        daily::DailyWin win;
        int32_t coins = 0;
        float seconds = 0;
        int32_t bestStreak = 0;
        float bestSeconds = 0;
        // After a loss: tiles still to clear, and the streak now and with a win of the board.
        int32_t tilesLeft = 0;
        int32_t streakNow = 0;
        int32_t streakIfWon = 0;
    };

    void Awake() override;
    void Start() override;
    void Update() override;

    void OnDailyBtnClick();
    void OnDailyQuitBtnClick();
    // Deals today's board and enters it; false (logged) when it cannot be dealt.
    bool Open();
    // Clears the daily board and shows the home page.
    void Leave();
    bool InPlay() const { return inPlay_; }
    const daily::DailyDate& BoardDate() const { return boardDate_; }
    // How the board in play (or the last one) was dealt: its seed, size and proof.
    const daily::DailyDeal& Deal() const { return deal_; }
    float SecondsLeft() const { return secondsLeft_; }
    Result Settle();
    // "m:ss"; the countdown rounds up (it shows 0:00 only when the time is gone), times
    // taken round to the nearest second.
    static std::string Clock(float seconds, bool roundUp = false);
    // The record as this run knows it (read when the scene starts).
    const daily::DailyRecord& Record() const { return record_; }
    // The statistics page's row: today's streak and the best, none before a first board.
    std::optional<Streaks> DailyStreaks() const override;

private:
    void ShowClock();
    void ShowStreak();
    void StoreRecord();
    bool inPlay_ = false;
    bool settled_ = false;
    bool timeUp_ = false;
    bool mayWrite_ = true;
    daily::DailyDate boardDate_;
    daily::DailyDeal deal_;
    float secondsLeft_ = 0;
    Result result_;
    daily::DailyRecord record_;
    std::filesystem::path recordFile_;
};
