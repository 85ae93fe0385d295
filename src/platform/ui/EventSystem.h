#pragma once
// Delivers pointer presses, clicks, drags and wheel steps to UI elements. The engine calls
// Process once a frame, before the update hooks, so handlers see this frame's input and
// game code can ask IsPointerOverUI in its own update.
//
// The element hit is the top-most visible raycast target under the pointer (the reverse of
// drawing order), respecting the clipping of scrolling lists. From there each notification
// goes to the nearest object upwards that handles it.
#include <map>
#include <vector>

#include "platform/core/Input.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerEventData.h"

namespace platform {

class GameObject;
class Graphic;

class EventSystem {
public:
    // Design pixels a held pointer must travel before it counts as a drag.
    static constexpr float kDragThreshold = 8;

    void Process(const Input& input);
    // Whether the last known position of that pointer (-1 the mouse) is over a raycast target.
    bool IsPointerOverUI(int pointerId) const;
    // Whether a press of that pointer in this frame landed on a raycast target. Asked by the
    // world's own pickers, so one tap never both presses a button and takes what lies
    // under it (a handler may have hidden the button by the time they look).
    bool PressedOnUIThisFrame(int pointerId) const;

    // The top-most raycast target at a screen point, or null.
    static GameObject* Raycast(Vector2 screenPoint);

private:
    struct Pointer {
        Vector2 screen;
        Vector2 pressScreen;
        Vector2 lastCanvas;
        Ref<GameObject> pressed;      // took the press (pointer-down handler)
        Ref<GameObject> clickTarget;  // would take the click
        Ref<GameObject> dragTarget;   // would take a drag
        Ref<GameObject> hitAtPress;
        bool down = false;
        bool dragging = false;
        bool liftedEarlier = false;   // released on an earlier frame; forgotten next frame
    };

    static std::vector<PointerEvent> FingerEventsFromTouches(const Input& input);
    void Deliver(const PointerEvent& e);
    void ReleaseVanishedFingers(const Input& input);
    void OnDown(int id, Vector2 screen);
    void OnMove(int id, Vector2 screen);
    void OnUp(int id, Vector2 screen);
    void OnWheel(Vector2 screen, Vector2 steps);
    PointerEventData MakeData(int id, const Pointer& p, Vector2 screen) const;
    void ForgetLiftedFingers();

    std::map<int, Pointer> pointers_;
    std::map<int, long> pressOnUiFrame_;  // the frame of each pointer's last press that hit UI
};

}  // namespace platform
