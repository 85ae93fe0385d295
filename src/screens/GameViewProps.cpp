// The three prop buttons of the game screen. Until the tutorial is finished a button does
// only its lesson (free, on its own level) and nothing else; afterwards it spends one of
// the player's props, and only when the prop did something; with none left it offers one
// for coins.
#include <string>

#include "board/GameLogic.h"
#include "persistence/AppConst.h"
#include "platform/ui/Text.h"
#include "screens/GameView.h"
#include "screens/PropOfferView.h"

namespace {
void ShowCount(platform::Text* text, int32_t count) {
    if (text) text->SetText(std::to_string(count));
}
}  // namespace

void GameView::OnHintBtnClick() {
    if (AppConst::IsGuide == 0) {
        GuideHintBtn();
        return;
    }
    // A hint that finds nothing to take (its face is already completing in the box) costs
    // nothing.
    if (AppConst::HintCount < 1) return PropOfferView::Open(PropsType::hint);
    if (!GameLogic::Instance()->Hint()) return;
    AppConst::HintCount -= 1;
    ShowCount(hintCount, AppConst::HintCount);
}

void GameView::OnBackstepBtnClick() {
    if (AppConst::IsGuide == 0) {
        GuideBackstepBtn();
        return;
    }
    if (AppConst::BackstepCount < 1) return PropOfferView::Open(PropsType::backstep);
    if (!GameLogic::Instance()->BackStep()) return;
    AppConst::BackstepCount -= 1;
    ShowCount(backstepCount, AppConst::BackstepCount);
}

void GameView::OnRefreshBtnClick() {
    if (AppConst::IsGuide == 0) {
        GuideRefreshBtn();
        return;
    }
    if (AppConst::RefreshCount < 1) return PropOfferView::Open(PropsType::refresh);
    if (!GameLogic::Instance()->RefreshAllRemainTileImage()) return;
    AppConst::RefreshCount -= 1;
    ShowCount(refreshCount, AppConst::RefreshCount);
}

// The lesson's button applies its prop free of charge, whether or not the pointer has been
// shown yet: pressed early in the level it marks the lesson done and the pointer never comes.
void GameView::GuideHintBtn() {
    GameLogic* logic = GameLogic::Instance();
    if (AppConst::IsGuideHint != 0 || logic->playerLevel != 2) return;
    AppConst::IsGuideHint = 1;
    logic->isCanCliCk = true;
    logic->isGuiding = false;
    logic->Hint();
    MoveFingerBack();
}

void GameView::GuideBackstepBtn() {
    GameLogic* logic = GameLogic::Instance();
    if (AppConst::IsGuideBackstep != 0 || logic->playerLevel != 3) return;
    AppConst::IsGuideBackstep = 1;
    isBackstep = true;
    logic->isCanCliCk = true;
    logic->isGuiding = false;
    logic->BackStep();
    MoveFingerBack();
}

void GameView::GuideRefreshBtn() {
    GameLogic* logic = GameLogic::Instance();
    if (AppConst::IsGuideRefresh != 0 || logic->playerLevel != 4) return;
    AppConst::IsGuideRefresh = 1;
    isRefresh = true;
    logic->isCanCliCk = true;
    logic->isGuiding = false;
    AppConst::IsGuide = 1;
    logic->RefreshAllRemainTileImage();
    MoveFingerBack();
}
