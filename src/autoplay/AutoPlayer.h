#pragma once
// The autoplay player: plays levels from the stored progress like a person would. Before
// every frame it looks at the screen (ScreenReader), decides (PlayerStrategy) and, when its
// hand is free, clicks: a mouse press injected at a screen point and its release on the next
// frame. Between clicks it pauses 0.3 to 0.5 s of game time, so the game is played at a
// human pace however fast the frames are stepped.
//
// It answers every window on the way: takes the first-login reward, follows the tutorial's
// pointers, continues after a win, and after a loss resurrects while the coins allow or
// restarts. Each level ends with a line on `out`; the last one with the summary.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "autoplay/LevelTally.h"
#include "autoplay/Sight.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {
class Engine;
class GameObject;
}  // namespace platform
class TileInfo;
class GameView;

class AutoPlayer {
public:
    struct Options {
        int32_t levels = 1;
        uint64_t seed = 1;
        std::FILE* out = stdout;  // null: keep quiet (tests read the tally)
    };

    explicit AutoPlayer(Options options);

    // Looks and maybe clicks; call it once before each frame is stepped.
    void BeforeFrame(platform::Engine& engine);
    // The levels asked for are played and their last result has been left.
    bool finished() const { return finished_; }
    const LevelTally& tally() const { return tally_; }

private:
    struct Attempt {
        LevelPlayed record;
        float startedAt = 0;
        int32_t resurrects = 0;
    };
    struct Avoided {
        platform::Ref<TileInfo> tile;
        float until = 0;
    };
    struct PendingProp {
        PlayerMove::Kind kind = PlayerMove::Kind::Wait;
        int32_t countBefore = 0;
        bool lesson = false;
    };

    void Look(platform::Engine& engine);
    void AnswerWindow(platform::Engine& engine, const std::string& window);
    void AnswerResult(platform::Engine& engine);
    void Play(platform::Engine& engine, GameView& view);
    void FollowPropPointer(platform::Engine& engine, GameView& view);
    void CheckLastActs(float now);
    void OpenAttempt(float now);
    void CloseAttempt(bool won, int32_t stars, float now);

    bool ClickUi(platform::Engine& engine, const platform::GameObject* target);
    void Tap(platform::Engine& engine, platform::Vector2 screen);
    void PressProp(platform::Engine& engine, GameView& view, PlayerMove::Kind kind, bool lesson);
    void Rest(float now);

    Options options_;
    std::mt19937_64 random_;
    LevelTally tally_;
    std::optional<Attempt> attempt_;
    std::optional<platform::Vector2> pendingUp_;
    float nextAt_ = 0;
    float finishAt_ = -1;
    bool finished_ = false;

    platform::Ref<TileInfo> lastPick_;
    bool lastPickChecked_ = true;
    bool canUndo_ = false;
    std::vector<Avoided> avoided_;
    std::optional<PendingProp> pendingProp_;
    // Set from the seeded generator after a loss, so the next attempt at the same layout
    // breaks its ties differently and a deterministic player never loses it forever; 0
    // (the plain preference) again after a win.
    uint64_t tieBreak_ = 0;
    std::vector<float> propRestUntil_ = std::vector<float>(5, 0.0f);

    // A tutorial pointer as the player follows it: shown, and standing still where it points.
    struct PointerWatch {
        bool shown = false;
        bool still = false;
        platform::Vector3 at;
        void Watch(const platform::GameObject* pointer);
    };
    PointerWatch tilePointer_;
    PointerWatch propPointer_;
};
