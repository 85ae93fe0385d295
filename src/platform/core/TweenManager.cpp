/*
 * Keeps the tweens that run on their own and moves them forward once per Tick, by scaled or real
 * frame time. Tweens that are over, or that a sequence has taken in, are skipped in the loop and
 * erased after it, so the list never shrinks while it is being walked.
 */
#include "platform/core/TweenManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/core/FrameStamp.h"
#include "platform/core/Log.h"
#include "platform/core/TweenState.h"

namespace platform {

TweenManager::TweenManager() = default;

TweenManager::~TweenManager() { Clear(); }

void TweenManager::Add(std::shared_ptr<TweenState> tween) {
    if (tween) tweens_.push_back(std::move(tween));
}

void TweenManager::Tick(float deltaTime, float unscaledDeltaTime) {
    const long frame = CurrentFrameStamp();
    ticking_ = true;
    // Tweens made by a callback during this step start on the next frame.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<TweenState> tween = tweens_[i];  // a callback may add tweens
        if (tween->nested() || !tween->IsActive() || tween->createdFrame >= frame) continue;
        AdvanceOne(tween, tween->unscaled ? unscaledDeltaTime : deltaTime);
    }
    ticking_ = false;
    std::erase_if(tweens_, [](const std::shared_ptr<TweenState>& t) { return t->nested() || !t->IsActive(); });
}

// An exception costs only the tween that threw: it is logged and killed, the rest still run, and
// Tick still gets to reset ticking_.
void TweenManager::AdvanceOne(const std::shared_ptr<TweenState>& tween, double dt) {
    try {
        tween->Advance(dt);
    } catch (const std::exception& e) {
        Log::Error(std::string("tween: ") + e.what());
        tween->Kill();
    } catch (...) {
        Log::Error("tween: unknown exception");
        tween->Kill();
    }
}

void TweenManager::Clear() {
    for (auto& t : tweens_) t->Kill();
    // During Tick the killed tweens stay listed, because its loop still indexes up to the old
    // count; Tick erases them at its end.
    if (!ticking_) tweens_.clear();
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) {
        return !t->nested() && t->IsActive();
    }));
}

}  // namespace platform
