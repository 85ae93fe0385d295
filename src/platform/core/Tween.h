#pragma once
// Tweens: a value of a scene object (world or local position, scale) or any float moved
// from where it is to a target over a duration, along an ease (kDefaultEase when none is
// set). Made by the functions below, they start on the next frame and run by themselves;
// the handle tunes them in the usual chained style:
//     DOMove(transform(), target, 0.8f).SetEase(Ease::InOutSine).OnComplete([] { ... });
// A tween of a transform dies silently with that transform's object.
#include <functional>
#include <memory>

#include "platform/core/Ease.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/SequenceHandle.h"

namespace platform {

class Transform;
class TweenState;

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    TweenHandle SetEase(Ease ease) const;
    // Waits this long before starting (and reading its start value).
    TweenHandle SetDelay(float seconds) const;
    // True: runs on real time, ignoring Time's timeScale.
    TweenHandle SetUpdate(bool unscaledTime) const;
    // Called once when the tween reaches its end; never when it is killed or its object dies.
    TweenHandle OnComplete(std::function<void()> callback) const;
    // Also ends silently when this object is destroyed.
    TweenHandle SetLink(Ref<Object> object) const;

    void Kill() const;
    // True until the tween has finished, was killed or its object died.
    bool IsActive() const;
    float Duration() const;

    std::shared_ptr<TweenState> Lock() const { return state_.lock(); }

private:
    std::weak_ptr<TweenState> state_;
};

// World position of the transform to `to`.
TweenHandle DOMove(Transform& target, Vector3 to, float duration);
// Local position (relative to the parent) to `to`.
TweenHandle DOLocalMove(Transform& target, Vector3 to, float duration);
// Local scale to `to`, or to the same value on all three axes.
TweenHandle DOScale(Transform& target, Vector3 to, float duration);
TweenHandle DOScale(Transform& target, float to, float duration);
// A float from the constant `from` to `to`, handed to `setter` on every step. With an
// owner the tween dies with it; without one it lives until it ends or is killed.
TweenHandle DOFloat(float from, float to, float duration, std::function<void(float)> setter, Ref<Object> owner = {});
// Any value, read through `getter` when the tween starts and written through `setter`.
TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
               Ref<Object> owner = {});
TweenHandle To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to, float duration,
               Ref<Object> owner = {});
// An empty sequence to place tweens into; it starts on the next frame.
SequenceHandle Sequence();

}  // namespace platform
