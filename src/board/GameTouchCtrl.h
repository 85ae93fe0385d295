#pragma once
// The tile picker: every frame it looks for a primary press, turns the pointer into a
// world point through the main camera and takes the first eligible tile under it.
#include "platform/Component.h"
#include "platform/ComponentRegistry.h"

class GameTouchCtrl : public platform::Component {
    TS_COMPONENT(GameTouchCtrl)
public:
    float m_dragSpeed = 0.06f;

    void Update() override;
};
