/*
 * Draws one level record in a grid cell and starts that level on a click. SetItemData stores the
 * level number that OnPointerClick later reads, so a reused cell starts the level it shows now.
 */
#include "screens/LevelItem.h"

#include "board/GameLogic.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

TS_REGISTER_COMPONENT(LevelItem);

void LevelItem::Awake() {
    bg = gameObject().FindDeep("bg");
    if (platform::GameObject* go = gameObject().FindDeep("level")) level = go->GetComponent<platform::Text>();
    starList.clear();
    if (platform::GameObject* stars = gameObject().FindDeep("starList"))
        for (const auto& child : stars->children()) starList.push_back(child.get());
}

// Everything is hidden first, so nothing from the cell's previous level remains when it turns
// blank.
void LevelItem::SetItemData(const LevelInfoToSave& levelInfo, int /*levelIndex*/) {
    if (bg) bg->SetActive(false);
    if (level) level->SetText("");
    for (platform::GameObject* star : starList) star->SetActive(false);
    if (levelInfo.levelId == 0) {
        levelId = 0;
        return;
    }
    if (bg) bg->SetActive(true);
    if (level) level->SetText(std::to_string(levelInfo.levelId));
    levelId = levelInfo.levelId;
    // One picture stands for the whole count: 2 stars shows only the child at index 2. A count of
    // -1 matches none.
    for (size_t i = 0; i < starList.size(); ++i) starList[i]->SetActive(static_cast<int32_t>(i) == levelInfo.starCount);
}

void LevelItem::OnPointerClick(const platform::PointerEventData&) {
    if (levelId < 1) return;
    GameLogic* logic = GameLogic::Instance();
    // The level is chosen before the restart, so both calls below run with it set.
    logic->playerLevel = levelId;
    logic->RestartGame();
    logic->EnterGame();
}
