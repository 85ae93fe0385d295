#pragma once
// The result window: victory or failure, the coins the stars earn, the level's best stars
// recorded as it opens, and continue, restart, home and resurrect. Coins are paid (and the
// newest level moved on) only when the result is left by home or continue.
#include <cstdint>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Math.h"
#include "screens/GameWindow.h"

class GameLogic;

class SettleGameView : public GameWindow {
    TS_COMPONENT(SettleGameView)
public:
    static constexpr int32_t kCoinsPerStar = 5;
    static constexpr int32_t kResurrectPrice = 50;

    platform::Button* continueButton = nullptr;
    platform::Button* restartButton = nullptr;
    platform::Button* homeButton = nullptr;
    platform::Button* resurrectionButton = nullptr;
    platform::GameObject* victory = nullptr;
    platform::GameObject* fail = nullptr;
    std::vector<platform::GameObject*> starList;
    platform::Text* coinGain = nullptr;
    int32_t starCount = 0;

    void Awake() override;
    void OnEnable() override;

    void OnContinueBtnClick();
    void OnRestartBtnClick();
    void OnHomeBtnClick();
    void OnResurrectionBtnClick();

    // Enter: continue after a win, resurrect after a loss, restart when no revive is offered.
    void OnMainKey() override;

private:
    void Pay();
    // What home or continue will pay for the result shown.
    int32_t CoinsToPay() const;
    void ShowLoss(const GameLogic& logic);
    void PlaceBottomRow(bool lost);
    // The resurrect button reads whether the balance covers it, so a refused resurrect
    // is explained before it is tried.
    void ShowResurrectPrice();
    int32_t previousBest_ = -1;
    bool wasNewest_ = false;
    platform::Text* resurrectionLabel_ = nullptr;
    platform::UIImage* resurrectionImage_ = nullptr;
    platform::GameObject* rewardLine_ = nullptr;
    platform::GameObject* noRewardLine_ = nullptr;
    platform::GameObject* failHint_ = nullptr;
    platform::GameObject* restartHint_ = nullptr;
    platform::GameObject* trayFull_ = nullptr;
    platform::GameObject* timeUp_ = nullptr;
    platform::GameObject* tooSlow_ = nullptr;
    platform::Vector3 homeAt_;
    platform::Vector3 restartAt_;
};
