/*
 * Sizes its object to the screen in design pixels, and leaves the size alone while no engine
 * exists.
 */
#include "screens/ScreenRect.h"

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"

TS_REGISTER_COMPONENT(ScreenRect);

void ScreenRect::Fit() {
    if (!platform::Engine::HasCurrent()) return;
    transform().size = platform::Canvas::DesignSize(platform::Engine::Current().screenSize());
}
