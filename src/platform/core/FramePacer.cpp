#include "platform/core/FramePacer.h"

#include <algorithm>

#include "platform/pictures/RenderSystem.h"

namespace platform {

FramePacer::FramePacer(Engine& engine) : engine_(engine), last_(engine.backend().WallSeconds()) {}

float FramePacer::NextDelta() {
    constexpr double kLongestStep = 0.1;
    const double now = engine_.backend().WallSeconds();
    const double passed = std::max(0.0, now - last_);
    last_ = now;
    const double step = std::min(passed, kLongestStep + rested_);
    rested_ = 0;
    return static_cast<float>(step);
}

void FramePacer::Rest() {
    restingFrames_ = engine_.rendering().lastFrameDrawn ? 0 : restingFrames_ + 1;
    double wait = kBusyPause;
    // A picture at rest for half a second waits for what comes next instead of being looked
    // at again and again; the first change brings the busy pace back on the next frame.
    if (restingFrames_ > kFramesBeforeRest) wait = std::clamp(engine_.SecondsUntilDue(), kBusyPause, kLongestRest);
    rested_ = wait;
    // The wait counts from the frame's start, as a steady pace does.
    const double left = wait - std::max(0.0, engine_.backend().WallSeconds() - last_);
    if (left > 0) engine_.backend().WaitForEvents(left);
}

}  // namespace platform
