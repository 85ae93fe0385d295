#pragma once
// Tweens of positions, scales and values. Placeholder until the tween engine lands: the
// engine ticks it once per frame.
namespace platform {

class TweenManager {
public:
    void Tick(float deltaTime, float unscaledDeltaTime);
    void Clear();
};

}  // namespace platform
