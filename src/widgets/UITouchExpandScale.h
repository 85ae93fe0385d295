#pragma once
// Swells its target on one press and shrinks it back on the next (a card picked and put
// down). It remembers which of the two it is in; isCanClick lets the owner freeze it.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/core/Event.h"

class UITouchExpandScale : public platform::Component, public platform::IPointerDownHandler,
                           public platform::IPointerClickHandler {
    TS_COMPONENT(UITouchExpandScale)
public:
    platform::Ref<platform::GameObject> target;  // the widget's own element when none is set
    float changeScale = 0.14f;
    platform::Vector3 baseScale{1, 1, 1};
    std::function<void()> animComplete;
    bool isScaled = false;   // swollen now
    bool isCanClick = true;  // the widget reacts only while true

    platform::Event<> onTouchDown;
    platform::Event<> onTouchClick;

    // Authored: "changeScale", "baseScale", "isCanClick".
    void ApplyAuthored(const platform::AuthoredFields& f) override;
    void Start() override;
    void OnPointerDown(const platform::PointerEventData& data) override;
    void OnPointerClick(const platform::PointerEventData& data) override;

    bool CheckEnable() const { return enabled(); }
    // Swells when at rest, shrinks when swollen, over `during` x 0.5 seconds.
    void Anim(float during);
};
