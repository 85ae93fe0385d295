#pragma once
// A timeline of tweens: each placed at a start time, the whole played as one tween with one
// clock, one ease over the whole timeline and one completion callback. The tweens inside
// are driven only by it; each reads its start value when the timeline first reaches it, so
// a tween placed after another on the same object starts where that one ended. Where two
// overlap on one value, the later-starting one wins.
#include <memory>
#include <vector>

#include "platform/core/TweenState.h"

namespace platform {

class TweenSequence : public TweenState {
public:
    TweenSequence();

    // Places `tween` at `atTime` seconds (plus its own delay). False, with a logged error,
    // for a tween that is already placed, started, killed, or is this sequence.
    bool Insert(double atTime, const std::shared_ptr<TweenState>& tween);
    bool Append(const std::shared_ptr<TweenState>& tween) { return Insert(end_, tween); }
    // Starts `tween` together with the last one appended.
    bool Join(const std::shared_ptr<TweenState>& tween) { return Insert(lastAppendStart_, tween); }
    void AppendInterval(double seconds);

    double TotalDuration() const override { return end_; }
    bool LinkBroken() const override;

protected:
    bool Apply(double local) override;

private:
    struct Item {
        double start;
        std::shared_ptr<TweenState> tween;
    };
    std::vector<Item> items_;  // by start time, then by placing order
    double end_ = 0;
    double lastAppendStart_ = 0;
};

}  // namespace platform
