#pragma once
// The settings window's motion switch, beside sound and music and shown the same way:
// full when motion is on, faded and crossed when it is reduced.
#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"

namespace platform {
class UIImage;
}

class MotionSwitch : public platform::Component {
    TS_COMPONENT(MotionSwitch)
public:
    void Awake() override;
    void OnEnable() override;
    void OnClick();

private:
    platform::UIImage* image_ = nullptr;
};
