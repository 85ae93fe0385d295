#pragma once
// The game scene on a running engine, shown as the game screen with a level dealt, and a
// player that keeps tiles in the air: the shared set-up of the frame, drawing and memory
// benchmarks, so each measures the same board.
#include <cstdio>
#include <filesystem>

#include "board/GameLogic.h"
#include "board/TileInfo.h"
#include "framework/BaseWindow.h"
#include "persistence/AppConst.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/data/Files.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "screens/GameView.h"

namespace bench {

// Generation and the save talk at info level; the lines are still made, just not shown.
inline void QuietLog() {
    std::FILE* quiet = std::freopen("/dev/null", "w", stderr);
    (void)quiet;
}

inline void Deal(platform::Engine& engine, GameLogic& logic, int level);

// Loads "Game", hides the home pages and deals `level`. The data folder is a fresh one
// unless the caller set one up (the memory figure brings its own save).
inline GameLogic* ShowLevel(platform::Engine& engine, int level) {
    platform::Random::Seed(42);
    engine.scenes().LoadSceneNow("Game");
    engine.Step(1.0f / 60);
    GameLogic* logic = GameLogic::Instance();
    if (GameView* view = engine.scenes().FindObjectOfType<GameView>()) {
        if (view->restView) view->restView->SetActive(false);
        if (view->gameView) view->gameView->SetActive(true);
    }
    Deal(engine, *logic, level);
    return logic;
}

// A new level in place of the one on the board, with the result window (if any) closed.
inline void Deal(platform::Engine& engine, GameLogic& logic, int level) {
    if (platform::GameObject* settle = BaseWindow::Instance()->FindWindow("SettleGameView")) settle->SetActive(false);
    AppConst::PlayerCompleteLevel = level;
    logic.CreateNewGame();
    logic.isCanCliCk = true;
    engine.Step(1.0f / 60);
}

// Deals `level` from the layout record that makes the most tiles at that level: the
// largest board the generator makes there (the deal itself picks a record at random).
inline void DealLargestBoard(platform::Engine& engine, GameLogic& logic, int level) {
    const auto all = logic.firstFloorTilePos.allFirstFloorTilePosList;
    size_t best = 0, bestTiles = 0;
    for (size_t r = 0; r < all.size(); ++r) {
        logic.firstFloorTilePos.allFirstFloorTilePosList = {all[r]};
        Deal(engine, logic, level);
        if (logic.tileList.size() > bestTiles) {
            bestTiles = logic.tileList.size();
            best = r;
        }
    }
    logic.firstFloorTilePos.allFirstFloorTilePosList = {all[best]};
    Deal(engine, logic, level);
    logic.firstFloorTilePos.allFirstFloorTilePosList = all;
}

// A player who taps a tile whose face is already in the box when there is one, else any
// tile that can be taken: boxes fill slowly, triples merge, and tiles keep flying.
class Player {
public:
    explicit Player(platform::Engine& engine) : engine_(engine) {}

    // Taps through the camera and the hit test as a mouse would; false when nothing can be
    // taken (the level is over or the box is closing).
    bool Tap(GameLogic& logic) {
        TileInfo* pick = Choose(logic);
        if (!pick) return false;
        platform::RawEvent e;
        e.position = platform::Camera::main()->WorldToScreenPoint(pick->transform().position());
        e.button = 1;
        e.kind = platform::RawEvent::Kind::MouseDown;
        engine_.Inject(e);
        e.kind = platform::RawEvent::Kind::MouseUp;
        engine_.Inject(e);
        return true;
    }

private:
    static TileInfo* Choose(GameLogic& logic) {
        if (!logic.isCanCliCk) return nullptr;
        const auto& box = logic.waitingToMergeTileList;
        if (static_cast<int>(box.size()) >= logic.tileBoxTotalPos - 2) return nullptr;
        TileInfo* any = nullptr;
        for (TileInfo* t : logic.tileList) {
            if (!logic.IsEligible(t)) continue;
            if (!any) any = t;
            for (const TileInfo* b : box)
                if (SameFace(*b, *t)) return t;
        }
        return any;
    }

    platform::Engine& engine_;
};

}  // namespace bench
