#pragma once
// Press feedback for a button or toggle: when a finger goes down on it, the target squashes
// wide, stretches tall and settles back (or, with canntRecovery, swells and stays swollen
// until the next press). Only while the control can be used: a disabled or non-interactable
// control neither moves nor raises the widget's events.
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Toggle.h"
#include "platform/core/Event.h"

class UITouchScale : public platform::Component, public platform::IPointerDownHandler,
                     public platform::IPointerClickHandler {
    TS_COMPONENT(UITouchScale)
public:
    // The element whose scale moves; the widget's own when none is set by the time it starts.
    platform::Ref<platform::GameObject> target;
    float changeScale = 0.14f;  // size of the squash, or of the swell with canntRecovery
    bool animable = true;       // false: presses raise the events without moving anything
    bool canntRecovery = false;  // each press toggles between rest and swollen
    platform::Vector3 baseScale{1, 1, 1};  // the rest scale
    std::function<void()> animComplete;    // after each animation, when set

    platform::Event<> onTouchDown;
    platform::Event<> onTouchClick;

    // Authored: "changeScale", "animable", "canntRecovery", "baseScale", "target" (child path).
    void ApplyAuthored(const platform::AuthoredFields& f) override;
    void Start() override;
    void OnPointerDown(const platform::PointerEventData& data) override;
    void OnPointerClick(const platform::PointerEventData& data) override;

    // The widget is enabled and the button or toggle on the target, if any, can be used.
    bool CheckEnable() const;
    // One press animation lasting `during` seconds in all.
    void Anim(float during);

private:
    void Squash(platform::Transform& t, float during);
    void Swell(platform::Transform& t, float during);
    std::function<void()> CompletionCall();

    platform::Ref<platform::Button> m_btn;
    platform::Ref<platform::Toggle> m_Toggle;
    std::string targetPath_;
};
