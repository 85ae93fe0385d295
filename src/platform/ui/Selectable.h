#pragma once
// What buttons, toggles and sliders share: the interactable switch and the colour tint of a
// target graphic (normal, pressed darker, disabled greyed). The tint multiplies the colour
// the graphic had, so a colour set on the graphic by game code is kept as the new base.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {

class Graphic;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // Authored: "interactable", "normalColor", "pressedColor", "disabledColor",
    // "targetGraphic" (path of a child; the element's own graphic when absent).
    void ApplyAuthored(const AuthoredFields& f) override;
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

    // Usable now: interactable, and the component active and enabled.
    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    bool IsPressed() const { return pressed_; }
    Graphic* targetGraphic() const { return target_.Get(); }
    void SetTargetGraphic(Graphic* g);

protected:
    void ApplyTint();
    void FindTarget();

private:
    Ref<Graphic> target_;
    std::string targetPath_;
    Color base_ = Color::White();
    Color applied_ = Color::White();
    bool tinted_ = false;
    bool pressed_ = false;
};

}  // namespace platform
