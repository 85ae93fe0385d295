#include "screens/feedback/MotionSetting.h"

#include "platform/data/Settings.h"

// Anything but 1 (a damaged or hand-edited value) reads as the default: full motion.
bool MotionSetting::Reduced() { return platform::Settings::Shared().GetInt(kKey, 0) == 1; }

// Flushed at once: the switch is a choice the player just saw take effect. The settings in
// memory hold only what the last save stored, so the flush writes nothing half-done.
void MotionSetting::SetReduced(bool reduced) {
    platform::Settings& settings = platform::Settings::Shared();
    settings.SetInt(kKey, reduced ? 1 : 0);
    if (!settings.FilePath().empty()) settings.Flush();
}
