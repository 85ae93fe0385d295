#pragma once
// Helpers for tests that draw a UI for real on the SDL backend (dummy video driver,
// software renderer) and look at the pixels of the frame.
#include <cstdlib>
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/pictures/Image.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/Canvas.h"

namespace sdl_draw {

// A window (360 x 640 unless told) with no display and no sound device.
inline platform::SdlOptions DummyWindow(int width = 360, int height = 640) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::SdlOptions o;
    o.softwareRenderer = true;
    o.windowWidth = width;
    o.windowHeight = height;
    return o;
}

// An empty UI object at a design-pixel place and size.
inline platform::GameObject* Box(const char* name, platform::GameObject* parent, platform::Vector2 at,
                                 platform::Vector2 size) {
    platform::GameObject* go = platform::GameObject::Create(name, parent);
    go->transform().localPosition = {at.x, at.y, 0};
    go->transform().size = size;
    return go;
}

// Pixels of the frame inside a design-pixel rectangle (centre, size) that pass the test.
inline int CountIn(const platform::Image& frame, platform::Vector2 centre, platform::Vector2 size,
                   const std::function<bool(const uint8_t*)>& pass) {
    const platform::Vector2Int screen{frame.width, frame.height};
    const platform::Vector2 a = platform::Canvas::ToScreen({centre.x - size.x / 2, centre.y + size.y / 2, 0}, screen);
    const platform::Vector2 b = platform::Canvas::ToScreen({centre.x + size.x / 2, centre.y - size.y / 2, 0}, screen);
    int n = 0;
    for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y)
        for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x)
            if (x >= 0 && y >= 0 && x < frame.width && y < frame.height && pass(frame.At(x, y))) ++n;
    return n;
}

}  // namespace sdl_draw
