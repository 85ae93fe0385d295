#pragma once
// Gives a UI object the whole screen's rectangle in design pixels, so children anchored to
// its edges sit against the real screen edges on any shape (the design is 720 x 1280; a
// 9:19.5 phone is 720 x 1560 of them). Screen roots and window roots carry it.
#include "platform/core/ComponentRegistry.h"

class ScreenRect : public platform::Component {
    TS_COMPONENT(ScreenRect)
public:
    void Awake() override { Fit(); }
    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    void Fit();
};
