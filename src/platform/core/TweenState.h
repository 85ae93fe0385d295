#pragma once
// The running state of one tween, shared by the manager (or the sequence that holds it) and
// the handles the game keeps. A tween has its own clock: a delay, then `duration` seconds
// over which it sets its target's value along its ease; its start value is read when it
// starts (after the delay), not when it is made. A tween linked to a scene object dies,
// without its completion callback, the moment that object is destroyed.
#include <functional>
#include <memory>

#include "platform/core/Ease.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {

class TweenState : public std::enable_shared_from_this<TweenState> {
public:
    TweenState();
    virtual ~TweenState() = default;
    TweenState(const TweenState&) = delete;
    TweenState& operator=(const TweenState&) = delete;

    float duration = 0;
    float delay = 0;
    Ease ease = kDefaultEase;
    bool unscaled = false;
    std::function<void()> onComplete;
    long createdFrame = 0;

    void SetLink(Ref<Object> object);
    // Still to run (or running): not killed, not finished, and its sequence (if any) too.
    bool IsActive() const;
    void Kill() { killed_ = true; }
    bool killed() const { return killed_; }
    bool nested() const { return nested_; }
    // True once a linked object has been destroyed (for a sequence: any of its tweens').
    virtual bool LinkBroken() const;
    virtual double TotalDuration() const { return duration; }

    // Moves a free-standing tween on by `dt` seconds of its clock. False once it is over
    // (finished, killed, or its object gone).
    bool Advance(double dt);
    // Places a tween held by a sequence at `local` seconds of its own time, starting it when
    // first reached. False when its object is gone.
    bool SeekNested(double local);
    // Engine use: the sequence that now drives this tween.
    void AdoptInto(const std::shared_ptr<TweenState>& sequence);

protected:
    // Reads the start value.
    virtual void Begin() {}
    // Sets the target for `local` seconds (0..TotalDuration) of the tween's own time.
    // False when the target has gone.
    virtual bool Apply(double local) = 0;
    // The share of the way for `local` seconds along this tween's ease; exactly 1 at the end.
    float EasedShare(double local) const;

private:
    Ref<Object> link_;
    bool linked_ = false;
    bool killed_ = false;
    bool finished_ = false;
    bool started_ = false;
    bool nested_ = false;
    bool nestedEndReported_ = false;
    double elapsed_ = 0;
    double lastLocal_ = -1;
    std::weak_ptr<TweenState> parent_;

    void Finish();
};

inline float TweenLerp(float a, float b, float t) { return t == 1.0f ? b : a + (b - a) * t; }
inline Vector3 TweenLerp(Vector3 a, Vector3 b, float t) { return t == 1.0f ? b : a + (b - a) * t; }

// A tween of one value read through a getter and written through a setter. With a fixed
// start (`hasFixedFrom`) the getter is never called.
template <class T>
class ValueTween : public TweenState {
public:
    std::function<T()> getter;
    std::function<void(T)> setter;
    T from{};
    T to{};
    bool hasFixedFrom = false;

protected:
    void Begin() override {
        if (!hasFixedFrom && getter) from = getter();
    }
    bool Apply(double local) override {
        if (LinkBroken()) return false;
        if (setter) setter(TweenLerp(from, to, EasedShare(local)));
        return true;
    }
};

}  // namespace platform
