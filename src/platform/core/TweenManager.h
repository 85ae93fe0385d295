#pragma once
// Runs the free-standing tweens and sequences, once per frame after the routines, in the
// order they were made. A tween made during a frame starts moving on the next one, so that
// a tween and a wait begun together end on the same frame.
#include <cstddef>
#include <memory>
#include <vector>

namespace platform {

class TweenState;

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Takes a new tween (or sequence) to run.
    void Add(std::shared_ptr<TweenState> tween);
    void Tick(float deltaTime, float unscaledDeltaTime);
    // Kills every tween (engine shutdown).
    void Clear();
    // Free-standing tweens and sequences still running.
    std::size_t ActiveCount() const;

private:
    void AdvanceOne(const std::shared_ptr<TweenState>& tween, double dt);

    std::vector<std::shared_ptr<TweenState>> tweens_;
    bool ticking_ = false;
};

}  // namespace platform
