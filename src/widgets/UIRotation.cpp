#include "widgets/UIRotation.h"

#include <cmath>

#include "platform/AuthoredFields.h"
#include "platform/Transform.h"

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
    // Kept within one turn so the angle never loses precision over a long session.
    angle = std::fmod(angle + rotationSpeed, 360.0f);
}
