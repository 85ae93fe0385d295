#pragma once
// An authored control: a button that shows a window by name (the settings window's link
// to the privacy page). Put it beside a Button on the same object.
#include <string>

#include "platform/core/ComponentRegistry.h"

class OpenWindowButton : public platform::Component {
    TS_COMPONENT(OpenWindowButton)
public:
    std::string windowName;

    // Authored: "windowName".
    void ApplyAuthored(const platform::AuthoredFields& f) override;
    void Awake() override;
};
