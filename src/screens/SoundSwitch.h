#pragma once
// The sound and music switches shared by the pause and settings windows: the switch's
// image is white, at full alpha when on and at 30/255 when off, with its cross child shown
// when off, so the same stored value shows the same in both windows.
#include <cstdint>

namespace platform {
class UIImage;
}

class SoundSwitch {
public:
    static constexpr float kOffAlpha = 30.0f / 255.0f;
    static constexpr const char* kCrossChild = "offCross";
    // Shows `status` (1 on, anything else off) on the image.
    static void Show(platform::UIImage* image, int32_t status);
    // Click sound first (so turning sound off is still heard), then flips the status.
    static void ToggleMusic(platform::UIImage* image);
    static void ToggleSound(platform::UIImage* image);
};
