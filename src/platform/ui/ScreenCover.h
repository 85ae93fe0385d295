#pragma once
// Makes a picture cover the whole screen at any shape: its rectangle keeps the picture's
// proportions and grows by the larger of the two screen-to-picture ratios, centred, so no
// band of the clear colour shows on a tall phone or a wide desktop window; what reaches
// past the screen's edge is simply not seen. Goes on a full-screen background image
// directly under a canvas root.
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Math.h"

namespace platform {

class ScreenCover : public Component {
    TS_COMPONENT(ScreenCover)
public:
    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }

    // The rectangle (design pixels) that covers `area` with a picture of `picture`'s shape.
    static Vector2 Cover(Vector2 picture, Vector2 area);

private:
    void Fit();
};

}  // namespace platform
