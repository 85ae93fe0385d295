#pragma once
// What a UI handler learns about the pointer that reached it. Screen values are drawable
// pixels (origin top-left, y down); canvas values are design pixels (centre origin, y up),
// the space UI transforms live in.
#include "platform/core/Math.h"

namespace platform {

class GameObject;

struct PointerEventData {
    int pointerId = -1;          // -1 the mouse, otherwise the finger id
    Vector2 position;            // screen pixels, where the pointer is now
    Vector2 canvasPosition;      // the same point in design pixels
    Vector2 pressPosition;       // screen pixels, where the press began
    Vector2 delta;               // design pixels moved since the last event (y up)
    Vector2 scrollDelta;         // wheel steps, y > 0 scrolls up
    GameObject* pointerPress = nullptr;  // the object that took the press, if any
    GameObject* hitObject = nullptr;     // the raycast target under the pointer, if any
    bool dragging = false;
};

}  // namespace platform
