#pragma once
// The pace of a window's frame loop. While the picture changes, frames follow each other
// a few milliseconds apart; once it has rested for half a second the loop sleeps until the
// platform has an event (a press, an expose, a resize) or until the next thing is due by
// itself (a routine's wait, a tween, a countdown), so a game at rest takes no CPU. Each
// frame steps game time by the real time that passed, so whatever is due fires on time.
#include "platform/core/Engine.h"

namespace platform {

class FramePacer {
public:
    explicit FramePacer(Engine& engine);

    // The game time the next frame steps by: the real time since the last frame, cut short
    // after a stall (a debugger, a dragged window) but never shorter than a rest asked for.
    float NextDelta();
    // After a frame: waits until the next frame is due.
    void Rest();

    static constexpr double kBusyPause = 0.008;  // between frames of a changing picture
    static constexpr double kLongestRest = 1.0;  // a rest still looks up once a second
    static constexpr int kFramesBeforeRest = 30;

private:
    Engine& engine_;
    double last_;
    double rested_ = 0;     // the rest before this frame
    int restingFrames_ = 0;  // frames in a row whose picture did not change
};

}  // namespace platform
