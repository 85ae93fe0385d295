#pragma once
// The home page's line for what the player must know about their saves (see SaveNotice):
// shown for a few seconds when the home page is up, then cleared. Put it beside a Text.
#include "platform/core/ComponentRegistry.h"

namespace platform {
class Text;
}

class SaveNoticeLine : public platform::Component {
    TS_COMPONENT(SaveNoticeLine)
public:
    static constexpr float kShownSeconds = 8.0f;

    void Awake() override;
    void Update() override;

private:
    platform::Text* text_ = nullptr;
    float shownFor_ = -1;  // below 0: nothing shown
};
