#pragma once
// A headless engine for the targets that drive game code, made once when the fuzzer
// starts and kept for the whole process (the fuzzer never returns from main).
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Scene.h"
#include "platform/headless/HeadlessBackend.h"

namespace fuzz {

struct World {
    platform::HeadlessBackend backend;
    platform::Engine engine{backend, platform::EngineOptions{TILESTACK_SOURCE_ASSETS, {}, true}};
};

// The world with `scene` loaded (none: the empty scene) and its first frame run.
inline World* StartWorld(const std::string& scene = "") {
    platform::LogCapture quiet;
    auto* world = new World;
    if (!scene.empty()) world->engine.scenes().LoadSceneNow(scene);
    world->engine.Step(0);
    return world;
}

}  // namespace fuzz
