#pragma once
// The launch screen: a loading bar while the progress store is read from the stored
// settings, then the game scene. It sits in the launch scene and is shown once, when the
// program starts; it is never opened by name.
#include "framework/BaseWindow.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Routine.h"

namespace platform {
class Slider;
}

class LaunchView : public BaseWindow {
    TS_COMPONENT(LaunchView)
public:
    // The bar; found as the child "loadingProgress" when not set.
    platform::Slider* loadingProgress = nullptr;

    void Awake() override;
    // Being shown starts the launch.
    void OnEnable() override;

    // The bar's tween from 0 to 0.98 over one second, and the loading routine.
    void EnterHomeView();
    // Reads the twenty keys, waits one second and starts loading the scene "Game".
    platform::Routine LoadData();

    static constexpr const char* kGameScene = "Game";
    static constexpr float kBarEnd = 0.98f;
    static constexpr float kSeconds = 1.0f;
};
