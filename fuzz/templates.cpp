// Window and scene layouts: a template parsed from the input and, when it parses, built
// into the scene of a headless engine (every registered component reads its authored
// fields) and destroyed again, as a window is opened and closed.
#include <memory>

#include "FuzzSupport.h"
#include "FuzzWorld.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/data/TemplateStore.h"

namespace {
fuzz::World* world = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    world = fuzz::StartWorld();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::LogCapture quiet;
    platform::TemplateStore& templates = world->engine.templates();
    const platform::TemplateNode* node = templates.LoadFromText("Prefabs/Fuzzed", fuzz::Text(data, size));
    if (!node) return 0;
    if (platform::GameObject* root = templates.Instantiate(*node)) platform::GameObject::Destroy(root);
    world->engine.scenes().FlushGraveyard();
    return 0;
}
