#pragma once
// The game's hold on a tween sequence (see TweenSequence): build it by placing tweens, set
// how it plays, and let it run. Calls on a sequence that has ended do nothing.
#include <functional>
#include <memory>

#include "platform/core/Ease.h"
#include "platform/core/Object.h"

namespace platform {

class TweenHandle;
class TweenSequence;

class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<TweenSequence> state) : state_(std::move(state)) {}

    // Places the tween after everything placed so far.
    SequenceHandle Append(const TweenHandle& tween) const;
    // Places the tween at `atTime` seconds from the sequence's start.
    SequenceHandle Insert(float atTime, const TweenHandle& tween) const;
    // Places the tween at the start of the last one placed, so they play together.
    SequenceHandle Join(const TweenHandle& tween) const;
    // Appends a pause: the sequence lasts `seconds` longer.
    SequenceHandle AppendInterval(float seconds) const;

    // The ease of the sequence's whole timeline (the tweens inside keep theirs).
    SequenceHandle SetEase(Ease ease) const;
    SequenceHandle SetDelay(float seconds) const;
    // True: runs on real time, ignoring Time's timeScale.
    SequenceHandle SetUpdate(bool unscaledTime) const;
    SequenceHandle OnComplete(std::function<void()> callback) const;
    // Also ends silently when this object is destroyed.
    SequenceHandle SetLink(Ref<Object> object) const;

    // Ends the sequence and every tween in it, without the completion callback.
    void Kill() const;
    bool IsActive() const;
    // Length of the timeline in seconds, delay not included.
    float Duration() const;

private:
    std::shared_ptr<TweenSequence> Lock() const { return state_.lock(); }
    std::weak_ptr<TweenSequence> state_;
};

}  // namespace platform
