#pragma once
// One cell of the background grid: the thumbnail once its unlock level is reached, the
// lock label ("LEVEL10") until then, and a mark on the chosen one. A click on an unlocked
// cell applies and stores it.
#include <cstdint>

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/PointerHandlers.h"
#include "screens/BackgroundImageInfo.h"

namespace platform {
class UIImage;
class Text;
}  // namespace platform

class BackgroundItem : public platform::Component, public platform::IPointerClickHandler {
    TS_COMPONENT(BackgroundItem)
public:
    platform::UIImage* bgImage = nullptr;
    platform::Text* levelToUnlock = nullptr;
    int32_t bgId = 0;
    bool isUnlocked = false;
    static constexpr const char* kChosenMark = "chosenMark";

    // Binds the children "bgThumb" (the thumbnail) and "levelToUnlock".
    void Awake() override;
    void SetItemData(const BackgroundImageInfo& bgInfo, int bgIndex);
    void OnPointerClick(const platform::PointerEventData& data) override;
};
