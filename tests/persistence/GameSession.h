#pragma once
// One run of the game on the headless engine: stored settings opened from the data folder
// and read into the progress store (as the launch does), then a started game controller
// with the real authored data. Destroying the session ends the run the way the program
// does: the close listeners run and the settings are flushed.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board/GameLogic.h"
#include "persistence/AppConst.h"
#include "persistence/AppConstKeys.h"
#include "persistence/PeriodicSave.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/data/Settings.h"
#include "platform/headless/HeadlessBackend.h"

namespace tilestack_test {

class GameSession {
public:
    explicit GameSession(const std::filesystem::path& data) {
        platform::Settings::Shared().Open(data / "settings.json");
        AppConstKeys::ReadAll(platform::Settings::Shared());
        // The level-1 lesson would hold every tile but one; these runs are about saving.
        AppConst::IsGuide = 1;
        engine_ = std::make_unique<platform::Engine>(backend_, platform::EngineOptions{TILESTACK_SOURCE_ASSETS, data});
        platform::GameObject* camera = platform::GameObject::Create("Main Camera");
        camera->AddComponent<platform::Camera>()->orthographicSize = 6.4f;
        platform::GameObject* slot = platform::GameObject::Create("tileBoxFirstTilePos");
        slot->transform().localPosition = {-2.64f, -4.6f, 0};
        logic = GameLogic::Instance();
        logic->tileMeshCenter = {0, 0.2f, 0};
        Frame();  // Start: level records, slots and mesh
    }
    ~GameSession() {
        engine_->NotifyClosing();
        platform::Settings::Shared().Flush();
        engine_.reset();
        platform::Settings::Shared().Open({});
    }
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    void Frame(float dt = 1.0f / 60) { engine_->Step(dt); }
    void Land() { Frame(TileInfo::kMoveSeconds + 0.05f); }
    platform::Engine& engine() { return *engine_; }

    // Takes uncovered tiles of pairwise different faces into the box, so none merge.
    std::vector<TileInfo*> TakeDifferentFaces(size_t count) {
        std::vector<TileInfo*> taken;
        std::vector<TileInfo*> candidates = logic->tileList;
        for (TileInfo* t : candidates) {
            if (taken.size() == count) break;
            if (!logic->IsEligible(t)) continue;
            bool seen = false;
            for (TileInfo* o : taken) seen = seen || SameFace(*o, *t);
            if (seen) continue;
            logic->TakeTile(t);
            taken.push_back(t);
            Land();
        }
        return taken;
    }

    GameLogic* logic = nullptr;

private:
    platform::HeadlessBackend backend_;
    std::unique_ptr<platform::Engine> engine_;
};

}  // namespace tilestack_test
