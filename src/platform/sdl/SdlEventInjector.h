#pragma once
// Puts made-up events into SDL's own queue, shaped as the platform would deliver them, so
// the whole path from SDL event to RawEvent can be driven on a machine with no mouse,
// touch screen or keyboard (SDL's dummy video driver has none of them).
#include <cstdint>
#include <string>

#include "platform/core/Math.h"

namespace platform {

class SdlEventInjector {
public:
    // Where a mouse event came from: a real mouse, or SDL's copy of the first finger.
    enum class MouseSource { Mouse, Touch };
    // Where a finger event came from: a touch screen, or SDL's copy of the mouse.
    enum class FingerSource { TouchScreen, Mouse };

    // Window coordinates, as SDL reports the mouse.
    static void MouseButton(bool down, Vector2 windowPoint, int button, MouseSource source);
    // 0..1 of the window in both directions, as SDL reports fingers.
    static void Finger(bool down, Vector2 normalised, int64_t fingerId, FingerSource source);
    // A key by its SDL name ("Escape", "H"); `repeat` marks the copies a held key sends.
    static void Key(const std::string& name, bool repeat);
    static void WindowClose();
    static void EnterBackground();
};

}  // namespace platform
