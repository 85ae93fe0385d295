/*
 * Drives a tween's clock in one of two ways: Advance adds frame time for a free-standing tween,
 * SeekNested sets the position of one held by a sequence. Both call Begin once, when the start is
 * first reached, then hand Apply a local time. A tween that is killed or loses its linked object
 * ends without onComplete.
 */
#include "platform/core/TweenState.h"

#include <algorithm>

#include "platform/core/FrameStamp.h"
#include "platform/core/HookGuard.h"

namespace platform {
namespace {
// Frame times are floats; a tween of 0.5 s at 60 frames per second must end on frame 30.
constexpr double kEndEpsilon = 1e-5;
}  // namespace

TweenState::TweenState() : createdFrame(CurrentFrameStamp()) {}

void TweenState::SetLink(Ref<Object> object) {
    link_ = std::move(object);
    linked_ = true;
}

bool TweenState::IsActive() const {
    if (killed_ || finished_) return false;
    // SeekNested never sets finished_, so a nested tween still counts as active after its own end,
    // for as long as its sequence is.
    if (nested_) {
        auto parent = parent_.lock();
        return parent && parent->IsActive();
    }
    return true;
}

// linked_ tells a tween that was never given an object, and must run on, from one whose object has
// gone.
bool TweenState::LinkBroken() const { return linked_ && !link_; }

float TweenState::EasedShare(double local) const {
    const double total = TotalDuration();
    if (total <= 0 || local >= total) return 1.0f;
    return Evaluate(ease, static_cast<float>(std::max(local, 0.0) / total));
}

bool TweenState::Advance(double dt) {
    if (killed_ || finished_) return false;
    if (LinkBroken()) {
        killed_ = true;
        return false;
    }
    elapsed_ += dt;
    if (elapsed_ + kEndEpsilon < delay) return true;
    if (!started_) {
        started_ = true;
        Begin();
    }
    const double total = TotalDuration();
    // Time past the delay is kept: with a delay of 0.2, an elapsed_ of 0.25 starts the tween at
    // local 0.05.
    const double local = elapsed_ - delay;
    const bool atEnd = local + kEndEpsilon >= total;
    if (!Apply(atEnd ? total : local)) {
        killed_ = true;
        return false;
    }
    if (atEnd) Finish();
    return !atEnd;
}

bool TweenState::SeekNested(double local) {
    if (killed_) return true;  // killed inside its sequence: that part simply stops
    if (local < 0 && !started_) return true;
    // An earlier tween's callback in this same step may have destroyed this one's object.
    if (LinkBroken()) return false;
    if (!started_) {
        started_ = true;
        Begin();
    }
    const double total = TotalDuration();
    const double clamped = local + kEndEpsilon >= total ? total : std::max(local, 0.0);
    // lastLocal_ begins at -1, so position 0 is still applied the first time; an unchanged
    // position is not applied again.
    if (clamped == lastLocal_) return true;
    if (!Apply(clamped)) return false;
    lastLocal_ = clamped;
    if (clamped >= total && !nestedEndReported_) {
        // If the sequence's position falls back and then reaches this end again, the flag keeps
        // onComplete to one call.
        nestedEndReported_ = true;
        if (onComplete) GuardCall("tween OnComplete", onComplete);
    }
    return true;
}

void TweenState::AdoptInto(const std::shared_ptr<TweenState>& sequence) {
    nested_ = true;
    parent_ = sequence;
}

void TweenState::Finish() {
    finished_ = true;
    if (onComplete) GuardCall("tween OnComplete", onComplete);
}

}  // namespace platform
