#include "platform/core/TweenSequence.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {

TweenSequence::TweenSequence() { ease = kDefaultSequenceEase; }

bool TweenSequence::Insert(double atTime, const std::shared_ptr<TweenState>& tween) {
    if (!tween || tween.get() == this || tween->nested() || tween->killed() || !tween->IsActive()) {
        Log::Error("tween sequence: a tween that is gone or already placed cannot be added");
        return false;
    }
    // A placed tween's delay becomes part of where it starts; its own clock is the sequence's.
    const double start = (atTime > 0 ? atTime : 0.0) + (tween->delay > 0 ? tween->delay : 0.0f);
    tween->delay = 0;
    tween->AdoptInto(shared_from_this());
    auto at = std::upper_bound(items_.begin(), items_.end(), start,
                               [](double s, const Item& item) { return s < item.start; });
    items_.insert(at, Item{start, tween});
    lastAppendStart_ = start;
    end_ = std::max(end_, start + tween->TotalDuration());
    return true;
}

void TweenSequence::AppendInterval(double seconds) {
    if (seconds > 0) end_ += seconds;
}

bool TweenSequence::LinkBroken() const {
    if (TweenState::LinkBroken()) return true;
    // A callback of the sequence may well touch what its tweens moved: once any of those
    // objects is gone, the whole sequence goes.
    return std::any_of(items_.begin(), items_.end(),
                       [](const Item& item) { return !item.tween->killed() && item.tween->LinkBroken(); });
}

bool TweenSequence::Apply(double local) {
    if (LinkBroken()) return false;
    const double position = EasedShare(local) * end_;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        // Copied: a callback of the tween may place more tweens into this sequence.
        std::shared_ptr<TweenState> tween = items_[i].tween;
        if (!tween->SeekNested(position - items_[i].start)) return false;
    }
    return true;
}

}  // namespace platform
