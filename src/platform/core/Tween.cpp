/*
 * Creates tweens and sequences, registers them with the engine's tween manager and returns handles
 * to them. The transform functions go through TransformTween, which links the tween to the
 * target's game object; the value functions link it only if an owner is given. Both end in Launch.
 * A tween is therefore already registered when the caller chains SetEase, SetDelay and the like,
 * and those calls change the registered tween itself. An engine must be current before a tween is
 * made.
 */
#include "platform/core/Tween.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TweenManager.h"
#include "platform/core/TweenSequence.h"
#include "platform/core/TweenState.h"

namespace platform {
namespace {

template <class T>
TweenHandle Launch(std::shared_ptr<ValueTween<T>> tween, float duration, Ref<Object> owner, bool linked) {
    // A negative duration counts as 0.
    tween->duration = duration > 0 ? duration : 0;
    if (linked) tween->SetLink(std::move(owner));
    // The handle has to be made before the tween is moved into the manager, since the local
    // pointer is null afterwards.
    TweenHandle handle(tween);
    Engine::Current().tweens().Add(std::move(tween));
    return handle;
}

// The getter and setter hold a plain pointer to the Transform, which doesn't keep it alive. The
// link to its game object ties the tween's life to the target, so it is always set here.
template <class T>
TweenHandle TransformTween(Transform& target, T to, float duration, std::function<T()> getter,
                           std::function<void(T)> setter) {
    auto tween = std::make_shared<ValueTween<T>>();
    tween->getter = std::move(getter);
    tween->setter = std::move(setter);
    tween->to = to;
    return Launch(std::move(tween), duration, Ref<Object>(Ref<GameObject>(&target.gameObject())), true);
}

}  // namespace

TweenHandle TweenHandle::SetEase(Ease ease) const {
    // Does nothing once the tween is gone, as with the other calls on a handle.
    if (auto s = Lock()) s->ease = ease;
    return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    // SetDelay(-1) stores 0, so a tween can't be made to start part of the way in.
    if (auto s = Lock()) s->delay = seconds > 0 ? seconds : 0;
    return *this;
}

TweenHandle TweenHandle::SetUpdate(bool unscaledTime) const {
    if (auto s = Lock()) s->unscaled = unscaledTime;
    return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> callback) const {
    // Holds one callback: a second OnComplete replaces the first.
    if (auto s = Lock()) s->onComplete = std::move(callback);
    return *this;
}

TweenHandle TweenHandle::SetLink(Ref<Object> object) const {
    if (auto s = Lock()) s->SetLink(std::move(object));
    return *this;
}

void TweenHandle::Kill() const {
    if (auto s = Lock()) s->Kill();
}

bool TweenHandle::IsActive() const {
    auto s = Lock();
    // False both for a tween that no longer exists and for one that exists but has ended.
    return s && s->IsActive();
}

float TweenHandle::Duration() const {
    auto s = Lock();
    return s ? static_cast<float>(s->TotalDuration()) : 0.0f;
}

TweenHandle DOMove(Transform& target, Vector3 to, float duration) {
    Transform* t = &target;
    // Goes through the world position on each write, so SetPosition works out the local position
    // from where the parent is at that moment.
    return TransformTween<Vector3>(target, to, duration, [t] { return t->position(); },
                                   [t](Vector3 v) { t->SetPosition(v); });
}

TweenHandle DOLocalMove(Transform& target, Vector3 to, float duration) {
    Transform* t = &target;
    // Works on the raw local position, which leaves out the anchor offset: moving to (0, 0, 0)
    // brings an anchored object to its anchor point.
    return TransformTween<Vector3>(target, to, duration, [t] { return t->localPosition; },
                                   [t](Vector3 v) { t->localPosition = v; });
}

TweenHandle DOScale(Transform& target, Vector3 to, float duration) {
    Transform* t = &target;
    return TransformTween<Vector3>(target, to, duration, [t] { return t->localScale; },
                                   [t](Vector3 v) { t->localScale = v; });
}

TweenHandle DOScale(Transform& target, float to, float duration) {
    // Sets all three axes to the same scale, Z included.
    return DOScale(target, Vector3(to, to, to), duration);
}

TweenHandle DOFloat(float from, float to, float duration, std::function<void(float)> setter, Ref<Object> owner) {
    auto tween = std::make_shared<ValueTween<float>>();
    tween->setter = std::move(setter);
    tween->from = from;
    // No getter is given here, so the start value has to be marked as fixed.
    tween->hasFixedFrom = true;
    tween->to = to;
    // Read into a local first, because owner is moved from in the next call and the order in which
    // arguments are evaluated isn't fixed.
    const bool linked = owner.RawUnchecked() != nullptr;
    return Launch(std::move(tween), duration, std::move(owner), linked);
}

TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
               Ref<Object> owner) {
    auto tween = std::make_shared<ValueTween<float>>();
    // The start value comes from the getter, so unlike DOFloat neither from nor hasFixedFrom is
    // set.
    tween->getter = std::move(getter);
    tween->setter = std::move(setter);
    tween->to = to;
    const bool linked = owner.RawUnchecked() != nullptr;
    return Launch(std::move(tween), duration, std::move(owner), linked);
}

TweenHandle To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to, float duration,
               Ref<Object> owner) {
    auto tween = std::make_shared<ValueTween<Vector3>>();
    tween->getter = std::move(getter);
    tween->setter = std::move(setter);
    tween->to = to;
    const bool linked = owner.RawUnchecked() != nullptr;
    return Launch(std::move(tween), duration, std::move(owner), linked);
}

SequenceHandle Sequence() {
    auto sequence = std::make_shared<TweenSequence>();
    SequenceHandle handle(sequence);
    // The sequence is registered while still empty, and the caller then places tweens through the
    // handle. The handle is only a weak reference, so from here on it doesn't keep the sequence
    // alive.
    Engine::Current().tweens().Add(std::move(sequence));
    return handle;
}

}  // namespace platform
