#pragma once
// A window class kept for the family of windows; the tutorial draws its pointers on the
// game screen, so no flow opens this one by name.
#include "platform/core/ComponentRegistry.h"
#include "screens/GameWindow.h"

class GuideView : public GameWindow {
    TS_COMPONENT(GuideView)
};
