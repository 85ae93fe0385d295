#pragma once
// Frame time. Game time advances by the frame's delta; unscaled time ignores timeScale.
namespace platform {

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();                  // game seconds since start
    static float realtimeSinceStartup();  // real seconds since start (stepped on headless)
    static long frameCount();
    static float timeScale();
    static void SetTimeScale(float s);
};

}  // namespace platform
