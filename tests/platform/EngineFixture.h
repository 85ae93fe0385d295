#pragma once
// A running engine on the headless backend, for tests that drive real frames: objects,
// routines and tweens advance exactly as in the game, one Step per frame.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/headless/HeadlessBackend.h"

struct EngineFixture : ::testing::Test {
    static constexpr float kFrame = 1.0f / 60;

    platform::HeadlessBackend backend;
    platform::Engine engine{backend, platform::EngineOptions{}};

    // One frame of `dt` seconds; the backend's wall clock moves with it.
    void StepFrame(float dt = kFrame) {
        backend.Advance(dt);
        engine.Step(dt);
    }
    void StepFrames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) StepFrame(dt);
    }
    // As many whole frames as fit in `seconds` (rounded to the nearest frame).
    void StepSeconds(double seconds, float dt = kFrame) {
        StepFrames(static_cast<int>(std::lround(seconds / dt)), dt);
    }
};
