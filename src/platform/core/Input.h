#pragma once
// Pointer, touch and key state of the current frame, filled by the engine from the
// backend's raw events. Screen positions are drawable pixels, origin top-left, y down.
//
// A finger is one pointer. The primary press is the mouse's button 1 or the first finger
// that goes down while no other is down; the mouse events a platform makes from a touch
// (fromTouch) are dropped, because the finger itself already is that press.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Backend.h"
#include "platform/core/Math.h"

namespace platform {

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

struct PointerEvent {
    enum class Kind { Down, Up, Move };
    Kind kind = Kind::Down;
    int pointerId = -1;  // -1 the mouse, otherwise the finger id
    Vector2 position;
};

class Input {
public:
    // Engine side.
    void BeginFrame(const std::vector<RawEvent>& events);

    // Game side (static access to the running engine's input).
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    // Who made this frame's primary press: -1 the mouse, otherwise the finger's id.
    static int primaryPointerId();
    static int touchCount();
    static Touch GetTouch(int index);
    static bool GetKeyDown(std::string_view keyName);
    static const std::vector<PointerEvent>& pointerEvents();
    static float mouseWheel();  // wheel steps this frame, > 0 scrolls up

    void EndFrame();

    bool primaryDown = false;
    bool primaryHeld = false;
    bool primaryUp = false;
    Vector2 pointer;
    int primaryPointer = -1;
    std::vector<Touch> touches;
    std::vector<PointerEvent> events;
    std::vector<std::string> keysDown;
    bool quit = false;
    bool background = false;
    bool resized = false;
    float wheel = 0;

private:
    struct Finger {
        int id;
        Vector2 position;
        Vector2 moved;
        bool began, ended;
        bool endNextFrame = false;  // lifted in the frame it began: Ended is reported next frame
    };
    void PrimaryFingerDown(int id, Vector2 position);
    void PrimaryFingerUp(int id, Vector2 position);

    std::vector<Finger> fingers_;
    int primaryFinger_ = -1;  // the finger that is the primary pointer, -1 none
};

}  // namespace platform
