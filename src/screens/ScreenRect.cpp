/*
 * Copies the screen's design size into the transform; with no current engine, the size stays
 * unchanged.
 */
#include "screens/ScreenRect.h"

#include "platform/Engine.h"
#include "platform/Transform.h"
#include "platform/ui/Canvas.h"

TS_REGISTER_COMPONENT(ScreenRect);

void ScreenRect::Fit() {
    if (!platform::Engine::HasCurrent()) return;
    transform().size = platform::Canvas::DesignSize(platform::Engine::Current().screenSize());
}
