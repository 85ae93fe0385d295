// Empty tween engine until the real one lands.
#include "platform/TweenManager.h"
namespace platform {
void TweenManager::Tick(float, float) {}
void TweenManager::Clear() {}
}  // namespace platform
