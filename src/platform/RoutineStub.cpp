// Empty routine engine until the real one lands.
#include "platform/RoutineScheduler.h"
namespace platform {
void RoutineScheduler::Tick(float) {}
void RoutineScheduler::Clear() {}
}  // namespace platform
