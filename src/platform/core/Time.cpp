/*
 * Reads each value straight from the current Engine and keeps no copy, so an engine must be
 * current before a call.
 */
#include "platform/core/Time.h"

#include "platform/core/Engine.h"

namespace platform {

float Time::deltaTime() { return Engine::Current().deltaTime; }
float Time::unscaledDeltaTime() { return Engine::Current().unscaledDeltaTime; }
float Time::time() { return Engine::Current().gameTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(Engine::Current().realTime); }
long Time::frameCount() { return Engine::Current().frameCount; }
float Time::timeScale() { return Engine::Current().timeScale; }
// A negative scale is stored as 0: game time can stop but not run backwards.
void Time::SetTimeScale(float s) { Engine::Current().timeScale = s < 0 ? 0 : s; }

}  // namespace platform
