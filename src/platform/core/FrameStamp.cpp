/*
 * Reads the current engine's frame count, falling back to 0 without one.
 */
#include "platform/core/FrameStamp.h"

#include "platform/core/Engine.h"

namespace platform {

long CurrentFrameStamp() { return Engine::HasCurrent() ? Engine::Current().frameCount : 0; }

}  // namespace platform
