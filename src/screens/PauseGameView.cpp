/*
 * Runs the pause window: tile clicks are off from OnEnable to OnDisable, and the buttons act on
 * the game and then hide the window, except the two sound switches, which leave it open. Only
 * continue sets the countdown going from here; restart and home leave that to the game logic they
 * call.
 */
#include "screens/PauseGameView.h"

#include "board/GameLogic.h"
#include "persistence/AppConst.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIImage.h"
#include "screens/AudioManager.h"
#include "screens/GameView.h"
#include "screens/SoundSwitch.h"

TS_REGISTER_COMPONENT(PauseGameView);

namespace {
constexpr const char* kWindow = "PauseGameView";
}

void PauseGameView::Awake() {
    continueButton = ButtonPart("continueButton");
    restartButton = ButtonPart("restartButton");
    homeButton = ButtonPart("homeButton");
    soundButton = ButtonPart("soundButton");
    musicButton = ButtonPart("musicButton");
    // The switch pictures sit on the buttons themselves, so a missing button also leaves its
    // picture null.
    soundImage_ = soundButton ? soundButton->GetComponent<platform::UIImage>() : nullptr;
    musicImage_ = musicButton ? musicButton->GetComponent<platform::UIImage>() : nullptr;
    Wire(continueButton, &PauseGameView::OnContinueBtnClick);
    Wire(restartButton, &PauseGameView::OnRestartBtnClick);
    Wire(homeButton, &PauseGameView::OnHomeBtnClick);
    Wire(soundButton, &PauseGameView::OnSoundBtnClick);
    Wire(musicButton, &PauseGameView::OnMusicBtnClick);
}

// Both switches are drawn from the stored status on every opening, since the settings window
// changes the same values.
void PauseGameView::OnEnable() {
    SoundSwitch::Show(musicImage_, AppConst::MusicStatus);
    SoundSwitch::Show(soundImage_, AppConst::SoundStatus);
    GameLogic::Instance()->isCanCliCk = false;
}

void PauseGameView::OnDisable() {
    // Also runs when the scene is torn down; the controller may be gone by then.
    if (GameLogic* logic = platform::SceneManager::Current().FindObjectOfTypeIncludingInactive<GameLogic>())
        logic->isCanCliCk = true;
}

// Also reached by Escape and Enter. The countdown flag is set only if a GameView is found.
void PauseGameView::OnContinueBtnClick() {
    AudioManager::Instance()->PlayBtnClickAudio();
    BaseWindow::Instance()->HideWindow(kWindow);
    if (GameView* view = GameView::Of(*GameLogic::Instance())) view->isCanCalculateTime = true;
}

void PauseGameView::OnRestartBtnClick() {
    AudioManager::Instance()->PlayBtnClickAudio();
    GameLogic::Instance()->RestartGame();
    BaseWindow::Instance()->HideWindow(kWindow);
}

// The game goes home before the window is hidden.
void PauseGameView::OnHomeBtnClick() {
    AudioManager::Instance()->PlayBtnClickAudio();
    GameLogic::Instance()->BackToHome();
    BaseWindow::Instance()->HideWindow(kWindow);
}

void PauseGameView::OnSoundBtnClick() { SoundSwitch::ToggleSound(soundImage_); }

void PauseGameView::OnMusicBtnClick() { SoundSwitch::ToggleMusic(musicImage_); }
