/*
 * Reads a component's transform and name from its owner, and runs OnEnable or OnDisable when its
 * own flag is switched.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/HookGuard.h"

namespace platform {

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name; }

bool Component::isActiveAndEnabled() const {
    return IsAlive() && enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // On an inactive object, or before Awake, only the flag changes.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || !awoken_) return;
    if (value && !enableCalled_) {
        // Set before the hook, so a SetEnabled call made inside it sees the current state.
        enableCalled_ = true;
        GuardHook(*this, "OnEnable", [this] { OnEnable(); });
    } else if (!value && enableCalled_) {
        enableCalled_ = false;
        GuardHook(*this, "OnDisable", [this] { OnDisable(); });
    }
}

}  // namespace platform
