#pragma once
// The daily challenge's result: a win shows the streak flame, the coins (once a day) and the
// time; a loss says why and offers another try at the same board.
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Math.h"
#include "screens/GameWindow.h"

class DailyResultView : public GameWindow {
    TS_COMPONENT(DailyResultView)
public:
    platform::Button* homeButton = nullptr;
    platform::Button* retryButton = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnHomeBtnClick();
    void OnRetryBtnClick();

    void OnBackKey() override { OnHomeBtnClick(); }
    void OnMainKey() override;

private:
    platform::Text* title_ = nullptr;
    platform::Text* reason_ = nullptr;
    platform::Text* streak_ = nullptr;
    platform::Text* coins_ = nullptr;
    platform::Text* time_ = nullptr;
    platform::GameObject* flame_ = nullptr;
    platform::GameObject* coinRow_ = nullptr;
    platform::GameObject* paidLine_ = nullptr;
    // The bottom row as authored for a loss (home and retry); after a win home stands alone
    // in the middle.
    platform::Vector3 homeAt_;
    platform::Vector3 streakAt_;
    bool won_ = false;
};
