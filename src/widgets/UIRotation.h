#pragma once
// Spins its element while the element is shown (the victory window's light rays). The step
// is per frame, as authored: rotationSpeed 2 at 60 frames a second is 120 degrees a second.
#include "platform/Component.h"
#include "platform/ComponentRegistry.h"

class UIRotation : public platform::Component {
    TS_COMPONENT(UIRotation)
public:
    bool isRotation = false;
    float rotationSpeed = 0;  // degrees added every frame, counter-clockwise when positive

    // Authored: "rotationSpeed".
    void ApplyAuthored(const platform::AuthoredFields& f) override;
    void OnEnable() override { isRotation = true; }
    void OnDisable() override { isRotation = false; }
    void Update() override;
};
