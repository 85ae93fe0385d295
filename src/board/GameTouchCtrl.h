#pragma once
// The tile picker: every frame it looks for a primary press, turns the pointer into a
// world point through the main camera and takes the first eligible tile under it.
//
// It also listens to the gesture controller's release, drag and hold (and takes tap off
// again when disabled). The handlers do nothing yet: picking reads the press directly, so a
// tile is taken on the press itself, as players expect, not on the finger's release.
#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"

struct PointerActionInfo;

class GameTouchCtrl : public platform::Component {
    TS_COMPONENT(GameTouchCtrl)
public:
    float m_dragSpeed = 0.06f;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    void OnTap(PointerActionInfo& info);
    void OnRelease(PointerActionInfo& info);
    void OnDrag(PointerActionInfo& info);
    void OnHold(PointerActionInfo& info);
};
