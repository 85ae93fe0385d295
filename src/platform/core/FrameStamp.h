#pragma once
// The number of the frame now running, as the engine counts it (0 before the first frame or
// without an engine). Waits and tweens remember the frame they began in, so that the time of
// that frame, which had already passed when they began, is not counted towards them.
namespace platform {

long CurrentFrameStamp();

}  // namespace platform
