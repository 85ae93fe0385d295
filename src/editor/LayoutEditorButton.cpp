/*
 * Hides its object in browser builds; elsewhere it makes the Button beside it play the click
 * sound, announce closing and load the editor scene.
 */
#include "editor/LayoutEditorButton.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "screens/AudioManager.h"

TS_REGISTER_COMPONENT(LayoutEditorButton);

bool LayoutEditorButton::DesktopPresent() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return true;
#endif
}

void LayoutEditorButton::Awake() {
    if (!DesktopPresent()) {
        gameObject().SetActive(false);
        return;
    }
    platform::Button* button = GetComponent<platform::Button>();
    if (!button) {
        platform::Log::Error("LayoutEditorButton on \"" + name() + "\" needs a Button");
        return;
    }
    // Captures nothing, so the listener holds no pointer to this component.
    button->onClick.AddListener([] {
        AudioManager::Instance()->PlayBtnClickAudio();
        platform::Engine& engine = platform::Engine::Current();
        // Must stay ahead of LoadScene, since saving belongs to the scene being left.
        engine.NotifyClosing();
        engine.scenes().LoadScene(kScene);
    });
}
