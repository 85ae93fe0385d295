#include "widgets/UIRotation.h"

#include <cmath>

#include "platform/data/AuthoredFields.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

TS_REGISTER_COMPONENT(UIRotation);

void UIRotation::ApplyAuthored(const platform::AuthoredFields& f) {
    rotationSpeed = f.GetFloat("rotationSpeed", rotationSpeed);
    if (!std::isfinite(rotationSpeed)) {
        f.ReportError("rotationSpeed", "must be a number of degrees; the element stands still");
        rotationSpeed = 0;
    }
}

void UIRotation::Update() {
    if (!isRotation) return;
    float& angle = transform().localRotation;
    // The speed is authored as degrees per frame of a 60 Hz screen and turned into degrees
    // per second, so the element turns alike at 30, 60 or 125 frames a second: a step per
    // frame would spin a many-rayed picture at a speed that depends on the screen, and near
    // its repeat angle make it seem to stand or run backwards. Unscaled time: the interface
    // keeps moving while the game is slowed or stopped.
    const float step = rotationSpeed * kAuthoredFramesPerSecond * platform::Time::unscaledDeltaTime();
    // Kept within one turn so the angle never loses precision over a long session.
    angle = std::fmod(angle + step, 360.0f);
}
