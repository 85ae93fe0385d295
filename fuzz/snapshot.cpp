// A level record as a save file may hold it, resumed the way the start button resumes the
// level in play: the input read as one record and put back on the board of a headless
// engine. Covers that do not exist, an overfull box, repeated ids and cells off the mesh
// must be refused with a logged line and a restart from the layout, never a crash.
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
    LevelInfoToSave record;
    try {
        platform::FromJson(fuzz::Text(data, size), record);
    } catch (const std::exception&) {
        return 0;
    }
    // A record of level 1..3, so a restart from a broken layout deals a small level.
    record.levelId = 1 + (record.levelId & 1);
    platform::Random::Seed(1);
    AppConst::ResetToDefaults();
    AppConst::IsGuide = 1;
    AppConst::IsNewGame = 0;
    AppConst::PlayerCompleteLevel = record.levelId;
    GameLogic* logic = GameLogic::Instance();
    logic->InitGameData();
    logic->completeLevelList = {std::move(record)};
    logic->RecoverGame();
    world->engine.Step(1.0f / 60);
    logic->InitGameData();
    world->engine.Step(0);
    return 0;
}
