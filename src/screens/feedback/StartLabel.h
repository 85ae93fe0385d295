#pragma once
// The home page's start button names the level it starts: "START · LEVEL 12". A new
// level and a resumed one are both the newest level reached.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"

namespace platform {
class Text;
}

class StartLabel : public platform::Component {
    TS_COMPONENT(StartLabel)
public:
    static std::string TextFor(int level);
    void Awake() override;
    void Update() override;

private:
    platform::Text* text_ = nullptr;
};
