#pragma once
// A bar with a value in [minValue, maxValue]. A child named "Fill" shows the normalised value:
// its image's fillAmount when it has an image, otherwise its width. While interactable, a
// press or drag along the bar sets the value; the level timer's bar is not interactable.
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/ui/Selectable.h"
#include "platform/core/Event.h"

namespace platform {

class GameObject;

class Slider : public Selectable, public IDragHandler {
    TS_COMPONENT(Slider)
public:
    float minValue = 0;
    float maxValue = 1;
    Event<float> onValueChanged;

    // Authored: "minValue", "maxValue", "value", plus the Selectable fields.
    void ApplyAuthored(const AuthoredFields& f) override;
    void Awake() override;
    void LateUpdate() override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

    // Always inside the range, also after the range changed.
    float value() const;
    // Clamps to the range; raises onValueChanged when the value changes.
    void SetValue(float v);
    float normalizedValue() const;

private:
    void SetFromPointer(Vector2 canvasPoint);
    void UpdateFill();

    float value_ = 0;
    Ref<GameObject> fill_;
    float fillFullWidth_ = -1;  // the Fill's authored width, when it is sized rather than filled
};

}  // namespace platform
