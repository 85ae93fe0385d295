/*
 * Holds a number within a range, lets the pointer set it and mirrors it in the fill child. Pointer
 * input is turned into a value by SetFromPointer and goes through SetValue, which alone raises the
 * event; LateUpdate redraws the fill so range changes show as well.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

#include "platform/data/AuthoredFields.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIImage.h"

namespace platform {

TS_REGISTER_COMPONENT(Slider);

void Slider::ApplyAuthored(const AuthoredFields& f) {
    Selectable::ApplyAuthored(f);
    minValue = f.GetFloat("minValue", minValue);
    maxValue = f.GetFloat("maxValue", maxValue);
    if (maxValue < minValue) {
        f.ReportError("maxValue", "is below minValue; using minValue");
        maxValue = minValue;
    }
    value_ = f.GetFloat("value", value_);
}

void Slider::Awake() {
    Selectable::Awake();
    fill_ = gameObject().FindDeep("Fill");
    UpdateFill();
}

void Slider::LateUpdate() {
    Selectable::LateUpdate();
    UpdateFill();
}

// Clamps on reading because the limits are public and can change after value_ was stored.
float Slider::value() const {
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    return std::clamp(value_, lo, hi);
}

void Slider::SetValue(float v) {
    const float before = value();
    value_ = v;
    value_ = value();
    UpdateFill();
    // Compares clamped values, so setting 5 on a 0 to 1 slider already at 1 raises nothing. The
    // fill is updated before listeners run.
    if (value_ != before) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    const float range = maxValue - minValue;
    return range > 0 ? (value() - minValue) / range : 0;
}

void Slider::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) SetFromPointer(data.canvasPosition);
}

void Slider::OnDrag(const PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data.canvasPosition);
}

void Slider::SetFromPointer(Vector2 canvasPoint) {
    const float width = transform().size.x;
    if (width <= 0) return;
    const Vector3 local = transform().InverseTransformPoint({canvasPoint.x, canvasPoint.y, 0});
    // Local x is measured from the centre: on a 200 wide bar, x = 50 gives 0.75, which is 7.5 in a
    // range of 0 to 10.
    const float t = std::clamp((local.x + width * 0.5f) / width, 0.0f, 1.0f);
    SetValue(minValue + t * (maxValue - minValue));
}

void Slider::UpdateFill() {
    GameObject* fill = fill_.Get();
    if (fill == nullptr) return;
    const float n = normalizedValue();
    if (auto* image = fill->GetComponent<UIImage>()) {
        image->fillAmount = n;
        return;
    }
    Transform& t = fill->transform();
    // The full width is read once, before the first change; reading it again would shrink the bar
    // every frame.
    if (fillFullWidth_ < 0) fillFullWidth_ = t.size.x;
    t.size.x = fillFullWidth_ * n;
}

}  // namespace platform
