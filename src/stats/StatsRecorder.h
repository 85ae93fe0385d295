#pragma once
// Keeps the player's statistics for the run of the game scene: it watches what the game
// already does (the countdown running, the prop counters going down as a prop is spent,
// the merge combo counting up, a result window shown) and counts it into PlayStats, whose
// file it writes every few seconds of a change, when the scene goes and when the game
// closes. Nothing here changes a rule or a stored campaign value.
#include <array>
#include <chrono>

#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "stats/PlayStats.h"

class GameView;
class MergeEffects;

class StatsRecorder : public platform::Component {
    TS_COMPONENT(StatsRecorder)
public:
    static constexpr float kFlushSeconds = 10.0f;

    // The recorder of the loaded scene, or null.
    static StatsRecorder* Find();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The result window shows the outcome of the level in play.
    void RecordResult(int32_t level, int32_t stars);

    const PlayStats& stats() const { return stats_; }

private:
    void WatchProps();

    PlayStats stats_;
    bool open_ = false;
    // The last write, on the wall clock: a game stepped faster than real time (the headless
    // autoplay) does not write the file every tenth of a second.
    std::chrono::steady_clock::time_point flushedAt_ = std::chrono::steady_clock::now();
    platform::Ref<GameView> view_;
    platform::Ref<MergeEffects> effects_;
    std::array<int32_t, 3> lastProps_{};
    float sinceFlush_ = 0;
};
