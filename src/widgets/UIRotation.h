#pragma once
// Spins its element while the element is shown (the victory window's light rays). The step
// is per frame, as authored: rotationSpeed 2 at 60 frames a second is 120 degrees a second.
#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"

class UIRotation : public platform::Component {
    TS_COMPONENT(UIRotation)
public:
    bool isRotation = false;
    // Degrees per frame at 60 frames a second (so 0.5 is 30 degrees a second, whatever the
    // frame rate), counter-clockwise when positive.
    float rotationSpeed = 0;
    static constexpr float kAuthoredFramesPerSecond = 60;

    // Authored: "rotationSpeed".
    void ApplyAuthored(const platform::AuthoredFields& f) override;
    void OnEnable() override { isRotation = true; }
    void OnDisable() override { isRotation = false; }
    void Update() override;
};
