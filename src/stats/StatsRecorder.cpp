#include "stats/StatsRecorder.h"

#include "persistence/AppConst.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "screens/GameView.h"
#include "screens/feedback/MergeEffects.h"

TS_REGISTER_COMPONENT(StatsRecorder);

namespace {
std::array<int32_t, 3> PropCounts() { return {AppConst::HintCount, AppConst::BackstepCount, AppConst::RefreshCount}; }
}  // namespace

StatsRecorder* StatsRecorder::Find() {
    return platform::SceneManager::Current().FindObjectOfType<StatsRecorder>();
}

void StatsRecorder::Awake() {
    if (!platform::Engine::HasCurrent()) return;
    const std::filesystem::path folder = platform::Engine::Current().options().dataFolder;
    // Without a data folder (the level printer, tests) the run keeps no statistics.
    if (folder.empty()) return;
    stats_.Open(folder / PlayStats::kFileName);
    open_ = true;
    platform::Ref<StatsRecorder> alive(this);
    platform::Engine::Current().AddCloseListener([alive] {
        if (StatsRecorder* r = alive.Get(); r && r->open_) r->stats_.Flush();
    });
}

void StatsRecorder::Start() {
    view_ = platform::Ref<GameView>(platform::SceneManager::Current().FindObjectOfType<GameView>());
    effects_ = platform::Ref<MergeEffects>(platform::SceneManager::Current().FindObjectOfType<MergeEffects>());
    // The launch has read the prop counters by now: only what goes down from here is spent.
    lastProps_ = PropCounts();
}

void StatsRecorder::Update() {
    if (GameView* view = view_.Get(); view && view->isCanCalculateTime) stats_.AddPlayTime(platform::Time::unscaledDeltaTime());
    if (MergeEffects* effects = effects_.Get()) stats_.RecordCombo(effects->combo().count());
    WatchProps();
    if (!open_ || !stats_.Dirty()) return;
    sinceFlush_ += platform::Time::unscaledDeltaTime();
    if (sinceFlush_ < kFlushSeconds) return;
    // Ten seconds of play and ten of the clock: the same in a window, and a game running
    // a hundred times faster than real time writes as often as a player's would.
    const auto now = std::chrono::steady_clock::now();
    if (now - flushedAt_ < std::chrono::duration<float>(kFlushSeconds)) return;
    sinceFlush_ = 0;
    flushedAt_ = now;
    stats_.Flush();
}

// A prop counter goes down only when the player spends one; it goes up by purchases and
// gifts, which are not uses.
void StatsRecorder::WatchProps() {
    const std::array<int32_t, 3> now = PropCounts();
    constexpr PropsType kinds[] = {PropsType::hint, PropsType::backstep, PropsType::refresh};
    for (size_t k = 0; k < now.size(); ++k)
        if (now[k] < lastProps_[k]) stats_.RecordPropUsed(kinds[k], lastProps_[k] - now[k]);
    lastProps_ = now;
}

void StatsRecorder::RecordResult(int32_t level, int32_t stars) {
    stats_.RecordResult(level, stars);
    // A result is worth keeping at once: the player may close the game on it.
    if (open_) stats_.Flush();
}

void StatsRecorder::OnDestroy() {
    if (open_) stats_.Flush();
}
