/*
 * Asks the current engine on every call and keeps no copy.
 */
#include "platform/FrameStamp.h"

#include "platform/Engine.h"

namespace platform {

long CurrentFrameStamp() { return Engine::HasCurrent() ? Engine::Current().frameCount : 0; }

}  // namespace platform
