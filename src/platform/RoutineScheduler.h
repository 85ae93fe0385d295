#pragma once
// Timed routines (C++20 coroutines) owned by components. Placeholder until the routine
// engine lands: the engine ticks it once per frame.
namespace platform {

class RoutineScheduler {
public:
    void Tick(float deltaTime);
    void Clear();
};

}  // namespace platform
