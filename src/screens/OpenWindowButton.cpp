/*
 * Makes the Button on the same object open the window named in the authored data. The name is read
 * once, in Awake, so it must be set by then; without a name or a Button an error is logged and no
 * listener is added.
 */
#include "screens/OpenWindowButton.h"

#include "framework/BaseWindow.h"
#include "platform/data/AuthoredFields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "screens/AudioManager.h"

TS_REGISTER_COMPONENT(OpenWindowButton);

void OpenWindowButton::ApplyAuthored(const platform::AuthoredFields& f) {
    windowName = f.GetString("windowName", windowName);
}

void OpenWindowButton::Awake() {
    platform::Button* button = GetComponent<platform::Button>();
    if (!button || windowName.empty()) {
        platform::Log::Error("OpenWindowButton on \"" + name() + "\" needs a Button and a windowName");
        return;
    }
    // The listener owns a copy of the name and does not reach back into this component.
    const std::string window = windowName;
    button->onClick.AddListener([window] {
        AudioManager::Instance()->PlayBtnClickAudio();
        BaseWindow::Instance()->ShowWindow(window);
    });
}
