#pragma once
// What a desktop player expects from the keyboard: Escape steps back out of the top window
// or pauses the level, Enter presses the top window's main button, and H, Z (or Backspace)
// and R press the hint, backstep and refresh buttons while a level is being played.
#include "platform/core/ComponentRegistry.h"

class GameWindow;

class DesktopKeys : public platform::Component {
    TS_COMPONENT(DesktopKeys)
public:
    void Update() override;

    // The shown window drawn on top (highest canvas order), or null.
    static GameWindow* TopWindow();
};
