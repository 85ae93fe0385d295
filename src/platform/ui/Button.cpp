/*
 * Passes a delivered click on to onClick while the button is interactable.
 */
#include "platform/ui/Button.h"

namespace platform {

TS_REGISTER_COMPONENT(Button);

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace platform
