#pragma once
// The game scene's screen controller: the pages (home, level list, backgrounds) and the
// game screen, the countdown with its stars, the heads-up texts, the prop buttons and the
// tutorial pointers. It hears what the board's rules tell of a level (board/BoardFeedback.h)
// and registers itself as the game controller's `gameView` when it wakes.
#include <cstdint>
#include <vector>

#include "board/BoardFeedback.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class GameObject;
class Button;
class Text;
class Slider;
}  // namespace platform
class LevelCtrl;
class BackgroundCtrl;
class GameLogic;

class GameView : public platform::Component, public BoardFeedback {
    TS_COMPONENT(GameView)
public:
    // The game screen the controller tells, or none (a board played without a screen).
    static GameView* Of(const GameLogic& logic);

    // Screen roots.
    platform::GameObject* gameView = nullptr;
    platform::GameObject* tileBox = nullptr;
    platform::GameObject* restView = nullptr;
    platform::GameObject* home = nullptr;
    platform::GameObject* level = nullptr;
    platform::GameObject* bgImage = nullptr;
    // Buttons.
    platform::Button* startBtn = nullptr;
    platform::Button* settingBtn = nullptr;
    platform::Button* shopBtn = nullptr;
    platform::Button* homeBtn = nullptr;
    platform::Button* levelBtn = nullptr;
    platform::Button* bgIamgeBtn = nullptr;
    platform::Button* pauseGameBtn = nullptr;
    platform::Button* hintBtn = nullptr;
    platform::Button* backstepBtn = nullptr;
    platform::Button* refreshBtn = nullptr;
    LevelCtrl* levelCtrl = nullptr;
    BackgroundCtrl* backgroundCtrl = nullptr;

    // Countdown, stars and texts.
    std::vector<float> totalMinutesToCompleteGame;
    float curLevelTotalTime = 0;
    float curLevelRemainTime = 0;
    bool isCanCalculateTime = false;
    float timer = 0;
    int32_t curShowStar = 0;
    platform::Slider* slider = nullptr;
    std::vector<platform::GameObject*> starList;
    platform::Text* currencyCount = nullptr;
    platform::Text* completeLevel = nullptr;
    platform::Text* hintCount = nullptr;
    platform::Text* backstepCount = nullptr;
    platform::Text* refreshCount = nullptr;

    // Tutorial pointers.
    platform::GameObject* guideFinger = nullptr;
    platform::GameObject* guideFinger2 = nullptr;
    platform::Vector3 fingerPos;
    bool isHinted = false;
    bool isBackstep = false;
    bool isRefresh = false;

    void ApplyAuthored(const platform::AuthoredFields& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // What the board tells (the countdown and tutorial calls below are also the board's).
    void OnSoundDue(BoardSound sound) override;
    void OnLevelWon() override;
    void OnLevelLost() override;
    void OnLevelTimeAdded(float seconds) override;
    void OnCountDownResumed() override;
    int32_t ShownStars() const override;

    // Pages and navigation.
    void EnterGame();
    void BackToHome();
    void EnterLevelPage();
    void OnStartBtnClick();
    void OnHomeBtnClick();
    void OnLevelBtnClick();
    void OnBgImageBtnClick();
    void OnShopBtnClick();
    void OnSettingBtnClick();
    void OnPauseGameBtnClick();
    void OnHintBtnClick();
    void OnBackstepBtnClick();
    void OnRefreshBtnClick();

    // Countdown and HUD.
    void CalculateLevelTime() override;
    void RecoverLevelTime() override;
    void CountDownTime();
    void ShowStars(int32_t starCount);
    void DisplayPlayerData();
    void DisplayPropsCount();
    // Minutes allowed for a level; levels past the last block use the last entry.
    float LevelMinutes(int32_t level) const;

    // Tutorial pointer routines and the prop buttons' tutorial branch.
    void GuideHint() override;
    void GuideBackstep() override;
    void GuideRefresh() override;
    void MoveGuideFinger(platform::Vector3 targetPos);
    void MoveFingerBack();
    void MoveFingerArround(platform::Vector3 startPos, platform::Vector3 endPos, int32_t index) override;
    void SetFingerStatus(bool status) override;
    void GuideHintBtn();
    void GuideBackstepBtn();
    void GuideRefreshBtn();

private:
    // Called last in Awake: the controller tells this screen from then on.
    void RegisterWithBoard();
    platform::Ref<GameLogic> board_;
    // The prop pointer's approach and blinks: sending the pointer back ends them, or a blink
    // still to come would show it again where it rests.
    platform::RoutineHandle propPointerRoutine_;
};
