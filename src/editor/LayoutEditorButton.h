#pragma once
// The home page's way into the layout editor. The editor wants a mouse and a keyboard, so
// the button is there only on the desktop build; in the browser (phones) it hides itself.
// Leaving the game scene is a goodbye to it: the level, the progress and the statistics are
// saved as on a close before the editor's scene is loaded. Put it beside a Button.
#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"

class LayoutEditorButton : public platform::Component {
    TS_COMPONENT(LayoutEditorButton)
public:
    static constexpr const char* kScene = "LayoutEditor";

    // Whether this build runs where a keyboard and a mouse are expected.
    static bool DesktopPresent();

    void Awake() override;
};
