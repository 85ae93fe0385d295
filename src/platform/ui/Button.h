#pragma once
// A pressable element: listeners on onClick run when a press is released over it, while it
// is interactable and active.
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Selectable.h"
#include "platform/core/Event.h"

namespace platform {

class Button : public Selectable, public IPointerClickHandler {
    TS_COMPONENT(Button)
public:
    Event<> onClick;

    void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace platform
