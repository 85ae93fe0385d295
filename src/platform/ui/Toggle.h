#pragma once
// An on/off switch: a click flips it while it is interactable. Its check mark (an optional
// child) is shown while it is on.
#include <string>

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Selectable.h"
#include "platform/core/Event.h"

namespace platform {

class Toggle : public Selectable, public IPointerClickHandler {
    TS_COMPONENT(Toggle)
public:
    Event<bool> onValueChanged;

    // Authored: "isOn", "graphic" (path of the check mark child), plus the Selectable fields.
    void ApplyAuthored(const AuthoredFields& f) override;
    void Awake() override;
    void OnPointerClick(const PointerEventData& data) override;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

private:
    void ShowCheckmark();

    bool isOn_ = false;
    std::string checkmarkPath_;
};

}  // namespace platform
