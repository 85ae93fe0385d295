// The level countdown, the star picture that follows the share of time left, and the
// heads-up texts (coins, level, prop counts). The countdown is copied into the progress
// store every two seconds so a level resumed after a restart continues with its time.
#include <charconv>
#include <cmath>
#include <string>

#include "board/GameLogic.h"
#include "framework/BaseWindow.h"
#include "persistence/AppConst.h"
#include "platform/core/CharConv.h"
#include "platform/core/GameObject.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "screens/GameView.h"

namespace {
constexpr const char* kSettleWindow = "SettleGameView";
constexpr double kStampSeconds = 2.0;
// What a level gets when the authored time list is unusable: long enough to play, and the
// error in the log says why.
constexpr float kFallbackMinutes = 3.0f;

// The shortest text that reads back as the same float ("179.98334", "0.5").
std::string FloatText(float value) {
    char buf[32];
    const auto result = platform::charconv::ToChars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
}

void SetText(platform::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// Stars by the share of time left. 0.8 and 0.5 are single-precision bounds; the lowest
// bound compares r widened to double against the double 0.2, so an r that is exactly the
// float 0.2 (a hair above the double) still earns one star.
int32_t StarsFor(float r) {
    if (r >= 0.8f) return 3;
    if (r >= 0.5f) return 2;
    if (static_cast<double>(r) >= 0.2) return 1;
    return 0;
}
}  // namespace

float GameView::LevelMinutes(int32_t level) const {
    if (totalMinutesToCompleteGame.empty()) {
        platform::Log::Error("GameView: totalMinutesToCompleteGame is empty; every level gets " +
                             FloatText(kFallbackMinutes) + " minutes");
        return kFallbackMinutes;
    }
    const int32_t last = static_cast<int32_t>(totalMinutesToCompleteGame.size()) - 1;
    int32_t index = (level - 1) / 60;
    // The level number has no upper bound, the list does: levels past its last block keep
    // the last block's time instead of reading past the end.
    if (index > last) index = last;
    if (index < 0) index = 0;
    const float minutes = totalMinutesToCompleteGame[static_cast<size_t>(index)];
    if (!(minutes > 0) || !std::isfinite(minutes)) {
        platform::Log::Error("GameView: totalMinutesToCompleteGame[" + std::to_string(index) + "] is " +
                             FloatText(minutes) + ", not a positive number of minutes; the level gets " +
                             FloatText(kFallbackMinutes));
        return kFallbackMinutes;
    }
    return minutes;
}

void GameView::CalculateLevelTime() {
    GameLogic* logic = GameLogic::Instance();
    const float seconds = LevelMinutes(logic->playerLevel) * 60;
    curLevelRemainTime = curLevelTotalTime = seconds;
    isCanCalculateTime = true;
    // A box-full loss set the controller's stars to 0; a fresh countdown must not keep it.
    logic->gameStar = curShowStar;
    platform::Log::Info("新计时");
}

void GameView::RecoverLevelTime() {
    const float total = AppConst::TotalLevelTime;
    const float remain = AppConst::RemainLevelTime;
    if (!(total > 0) || !std::isfinite(total) || !std::isfinite(remain)) {
        // A damaged store would divide by zero on every step; the level starts its time anew.
        platform::Log::Error("GameView: stored level time " + FloatText(remain) + " of " + FloatText(total) +
                             " cannot be resumed; the countdown starts anew");
        CalculateLevelTime();
        return;
    }
    curLevelRemainTime = remain;
    curLevelTotalTime = total;
    isCanCalculateTime = true;
    GameLogic::Instance()->gameStar = curShowStar;
    platform::Log::Info("恢复计时,剩余时间为：：" + FloatText(curLevelRemainTime));
}

void GameView::Update() {
    timer += platform::Time::deltaTime();
    DisplayPlayerData();
    if (!isCanCalculateTime) return;
    // The countdown runs on frames: a resting window still looks at it 20 times a second,
    // so the bar, the stars and the end of time come when they are due.
    if (platform::Engine::HasCurrent()) platform::Engine::Current().WakeWithin(0.05);
    if (static_cast<double>(timer) > kStampSeconds) {
        timer = 0;
        AppConst::TotalLevelTime = curLevelTotalTime;
        AppConst::RemainLevelTime = curLevelRemainTime;
    }
    CountDownTime();
}

void GameView::CountDownTime() {
    curLevelRemainTime -= platform::Time::deltaTime();
    const float r = curLevelTotalTime > 0 ? curLevelRemainTime / curLevelTotalTime : 0.0f;
    // The bar clamps to its range, so time added past the total leaves it full.
    if (slider) slider->SetValue(r);
    const int32_t stars = StarsFor(r);
    if (stars != curShowStar) ShowStars(stars);
    if (curLevelRemainTime <= 0) {
        // Stamped now, not two seconds late: a level resumed later must know its time ran out.
        AppConst::TotalLevelTime = curLevelTotalTime;
        AppConst::RemainLevelTime = curLevelRemainTime;
        // The stars already read 0 here, so the result window shows the failure.
        BaseWindow::Instance()->ShowWindow(kSettleWindow);
        platform::Log::Info("游戏时间到，游戏结束！");
        isCanCalculateTime = false;
    }
}

void GameView::ShowStars(int32_t starCount) {
    for (size_t i = 0; i < starList.size(); ++i) {
        const bool shown = static_cast<int32_t>(i) == starCount;
        if (starList[i]) starList[i]->SetActive(shown);
        if (shown) curShowStar = starCount;
    }
    GameLogic::Instance()->gameStar = starCount;
}

void GameView::DisplayPlayerData() {
    SetText(currencyCount, std::to_string(AppConst::TotalCurrencyCount));
    SetText(completeLevel, "LEVEL " + std::to_string(GameLogic::Instance()->playerLevel));
}

void GameView::DisplayPropsCount() {
    SetText(hintCount, std::to_string(AppConst::HintCount));
    SetText(backstepCount, std::to_string(AppConst::BackstepCount));
    SetText(refreshCount, std::to_string(AppConst::RefreshCount));
}
