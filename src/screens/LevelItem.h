#pragma once
// One cell of the level grid: a started level's number and the picture of its best stars;
// a blank cell (levelId 0) shows nothing and ignores clicks, also after reuse.
#include <cstdint>
#include <vector>

#include "persistence/LevelInfoToSave.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

class LevelItem : public platform::Component, public platform::IPointerClickHandler {
    TS_COMPONENT(LevelItem)
public:
    std::vector<platform::GameObject*> starList;
    platform::GameObject* bg = nullptr;
    platform::Text* level = nullptr;
    int32_t levelId = 0;

    // Binds "bg", "level" and the children of "starList" (the pictures for 0 to 3 stars).
    void Awake() override;
    void SetItemData(const LevelInfoToSave& levelInfo, int levelIndex);
    void OnPointerClick(const platform::PointerEventData& data) override;
};
