#pragma once
// The raw events a touch screen delivers for one finger, shaped and ordered as SDL sends
// them: the first finger down also becomes a mouse (motion and button 1, flagged
// fromTouch), and that mouse copy arrives before the finger event each time. Scripts and
// tests use it so a scripted touch is exactly what a phone hands the engine.
#include <optional>
#include <vector>

#include "platform/core/Backend.h"

namespace platform {

// A mouse press as a desktop delivers it: the pointer moves there, then button 1 goes down.
// The release is `MouseRelease`, in the same frame (a click) or later (a held press).
std::vector<RawEvent> MousePress(Vector2 screen);
RawEvent MouseRelease(Vector2 screen);

class TouchScreenEvents {
public:
    std::vector<RawEvent> Down(int finger, Vector2 screen);
    std::vector<RawEvent> Move(int finger, Vector2 screen);
    std::vector<RawEvent> Up(int finger, Vector2 screen);

private:
    // The finger SDL copies to the mouse: the one that went down while no other was down.
    std::optional<int> mouseFinger_;
};

}  // namespace platform
