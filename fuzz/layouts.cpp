// Authored layouts as the game uses them: the input read as the layouts asset, then a new
// level dealt from it on the board scene of a headless engine. Cells off the tile mesh,
// empty floors and odd counts must give a logged error and a safe board, never a crash.
#include <exception>

#include "FuzzSupport.h"
#include "FuzzWorld.h"
#include "board/GameLogic.h"
#include "persistence/AppConst.h"
#include "platform/core/Engine.h"
#include "platform/data/Json.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"

namespace {
fuzz::World* world = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    world = fuzz::StartWorld("LevelPrinter");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::LogCapture quiet;
    FirstFloorTilePosConfig layouts;
    try {
        platform::FromJson(fuzz::Text(data, size), layouts);
    } catch (const std::exception&) {
        return 0;
    }
    GameLogic* logic = GameLogic::Instance();
    logic->firstFloorTilePos = std::move(layouts);
    platform::Random::Seed(static_cast<uint32_t>(size));
    AppConst::ResetToDefaults();
    AppConst::PlayerCompleteLevel = 1 + static_cast<int>(size % 300);
    logic->CreateNewGame();
    world->engine.Step(1.0f / 60);
    world->engine.scenes().FlushGraveyard();
    return 0;
}
