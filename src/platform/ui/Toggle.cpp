/*
 * Holds a switch's state and keeps its check mark child in step: clicks go through SetIsOn, which
 * notifies listeners after the mark is updated.
 */
#include "platform/ui/Toggle.h"

#include "platform/data/AuthoredFields.h"
#include "platform/core/GameObject.h"

namespace platform {

TS_REGISTER_COMPONENT(Toggle);

void Toggle::ApplyAuthored(const AuthoredFields& f) {
    Selectable::ApplyAuthored(f);
    isOn_ = f.GetBool("isOn", isOn_);
    checkmarkPath_ = f.GetString("graphic", "");
}

void Toggle::Awake() {
    Selectable::Awake();
    // ApplyAuthored sets only the state, so the mark is first matched to it here.
    ShowCheckmark();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::SetIsOn(bool value) {
    // An unchanged value raises no event, so a listener may set the same value again without
    // looping.
    if (value == isOn_) return;
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn_ = value;
    ShowCheckmark();
}

void Toggle::ShowCheckmark() {
    if (checkmarkPath_.empty()) return;
    if (GameObject* mark = gameObject().Find(checkmarkPath_)) mark->SetActive(isOn_);
}

}  // namespace platform
