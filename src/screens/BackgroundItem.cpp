/*
 * Shows one background as locked or unlocked and applies it when clicked. Awake binds the child
 * parts, SetItemData fills them for one entry, and OnPointerClick acts on the bgId and lock state
 * stored there. The chosen background lives in AppConst::GameBgIndex, which counts from 0 while
 * bgId counts from 1.
 */
#include "screens/BackgroundItem.h"

#include "board/GameLogic.h"
#include "persistence/AppConst.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "screens/BackgroundCtrl.h"

TS_REGISTER_COMPONENT(BackgroundItem);

void BackgroundItem::Awake() {
    if (platform::GameObject* go = gameObject().FindDeep("bgThumb")) bgImage = go->GetComponent<platform::UIImage>();
    if (platform::GameObject* go = gameObject().FindDeep("levelToUnlock"))
        levelToUnlock = go->GetComponent<platform::Text>();
}

void BackgroundItem::SetItemData(const BackgroundImageInfo& bgInfo, int /*bgIndex*/) {
    // The cell is first put back to locked, because a recycled cell still carries the look and
    // state of its previous entry.
    if (bgImage) bgImage->gameObject().SetActive(false);
    isUnlocked = false;
    if (levelToUnlock) levelToUnlock->gameObject().SetActive(true);
    bgId = bgInfo.bgId;
    // Reaching the level is enough: with unlockLevel 10, a completed level of 9 stays locked and
    // 10 unlocks.
    if (AppConst::PlayerCompleteLevel >= bgInfo.unlockLevel) {
        if (bgImage) {
            bgImage->SetSprite(bgInfo.bgSpriteIcon);
            bgImage->gameObject().SetActive(true);
        }
        if (levelToUnlock) levelToUnlock->gameObject().SetActive(false);
        isUnlocked = true;
    }
    if (levelToUnlock) levelToUnlock->SetText("LEVEL" + std::to_string(bgInfo.unlockLevel));
    if (platform::GameObject* mark = gameObject().FindDeep(kChosenMark))
        mark->SetActive(isUnlocked && bgId - 1 == AppConst::GameBgIndex);
}

void BackgroundItem::OnPointerClick(const platform::PointerEventData&) {
    if (!isUnlocked) return;
    GameLogic* logic = GameLogic::Instance();
    logic->SetGameBgSprite(bgId - 1);
    // Stored before the grid is refreshed, since SetItemData compares each cell with this index to
    // place the mark.
    AppConst::GameBgIndex = bgId - 1;
    // The mark moves to this cell.
    if (logic->backgroundCtrl) logic->backgroundCtrl->Init();
}
