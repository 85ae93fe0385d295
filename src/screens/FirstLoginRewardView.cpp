/*
 * Pays out the first-login reward when the button or Enter is pressed, then hides the window and
 * releases the level beneath it, where GameView::OnStartBtnClick had blocked tile clicks and held
 * the countdown.
 */
#include "screens/FirstLoginRewardView.h"

#include "board/GameLogic.h"
#include "persistence/AppConst.h"
#include "screens/AudioManager.h"
#include "screens/GameView.h"

TS_REGISTER_COMPONENT(FirstLoginRewardView);

void FirstLoginRewardView::Awake() {
    getButton = ButtonPart("getButton");
    Wire(getButton, &FirstLoginRewardView::OnGetBtnClick);
}

void FirstLoginRewardView::OnGetBtnClick() {
    // Enter and a click in the same frame must not hand the reward out twice.
    if (!gameObject().activeSelf()) return;
    AudioManager::Instance()->PlayBtnClickAudio();
    AppConst::TotalCurrencyCount = AppConst::AddCount(AppConst::TotalCurrencyCount, kRewardCoins);
    AppConst::HintCount = AppConst::AddCount(AppConst::HintCount, 1);
    AppConst::BackstepCount = AppConst::AddCount(AppConst::BackstepCount, 1);
    AppConst::RefreshCount = AppConst::AddCount(AppConst::RefreshCount, 1);
    // OnStartBtnClick shows this window only while the flag is 1, so clearing it makes the reward
    // one-time.
    AppConst::IsFirstLoginGame = 0;
    BaseWindow::Instance()->HideWindow("FirstLoginRewardView");
    GameLogic* logic = GameLogic::Instance();
    if (GameView* view = GameView::Of(*logic)) view->isCanCalculateTime = true;
    logic->isCanCliCk = true;
    // Prop texts are redrawn on request; the coin text follows by itself in GameView::Update.
    logic->DisplayPropsCount();
}
