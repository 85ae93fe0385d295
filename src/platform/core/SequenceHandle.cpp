/*
 * Forwards each call to a sequence that the handle refers to only weakly. Lock yields null once
 * the sequence is gone; the call then does nothing, and queries answer false or 0. Building and
 * setting calls return a copy of the handle, so they can be chained, and the copies all act on the
 * same sequence.
 */
#include "platform/core/SequenceHandle.h"

#include "platform/core/Tween.h"
#include "platform/core/TweenSequence.h"

namespace platform {

SequenceHandle SequenceHandle::Append(const TweenHandle& tween) const {
    // The tween handle is weak as well, so the pointer passed on is null if that tween is already
    // gone.
    if (auto s = Lock()) s->Append(tween.Lock());
    return *this;
}

SequenceHandle SequenceHandle::Insert(float atTime, const TweenHandle& tween) const {
    if (auto s = Lock()) s->Insert(atTime, tween.Lock());
    return *this;
}

SequenceHandle SequenceHandle::Join(const TweenHandle& tween) const {
    if (auto s = Lock()) s->Join(tween.Lock());
    return *this;
}

SequenceHandle SequenceHandle::AppendInterval(float seconds) const {
    if (auto s = Lock()) s->AppendInterval(seconds);
    return *this;
}

SequenceHandle SequenceHandle::SetEase(Ease ease) const {
    if (auto s = Lock()) s->ease = ease;
    return *this;
}

SequenceHandle SequenceHandle::SetDelay(float seconds) const {
    // A negative delay, or NaN, is stored as 0.
    if (auto s = Lock()) s->delay = seconds > 0 ? seconds : 0;
    return *this;
}

SequenceHandle SequenceHandle::SetUpdate(bool unscaledTime) const {
    if (auto s = Lock()) s->unscaled = unscaledTime;
    return *this;
}

SequenceHandle SequenceHandle::OnComplete(std::function<void()> callback) const {
    // Replaces a callback set earlier; only the last one is kept.
    if (auto s = Lock()) s->onComplete = std::move(callback);
    return *this;
}

SequenceHandle SequenceHandle::SetLink(Ref<Object> object) const {
    if (auto s = Lock()) s->SetLink(std::move(object));
    return *this;
}

void SequenceHandle::Kill() const {
    if (auto s = Lock()) s->Kill();
}

bool SequenceHandle::IsActive() const {
    auto s = Lock();
    return s && s->IsActive();
}

float SequenceHandle::Duration() const {
    auto s = Lock();
    return s ? static_cast<float>(s->TotalDuration()) : 0.0f;
}

}  // namespace platform
