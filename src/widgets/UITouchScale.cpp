#include "widgets/UITouchScale.h"

#include "platform/data/AuthoredFields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Tween.h"

TS_REGISTER_COMPONENT(UITouchScale);

namespace {
// Two scales are the same rest scale when they are this close (squared distance).
constexpr float kSameScale = 1e-10f;
constexpr float kPressSeconds = 0.3f;
}  // namespace

void UITouchScale::ApplyAuthored(const platform::AuthoredFields& f) {
    changeScale = f.GetFloat("changeScale", changeScale);
    animable = f.GetBool("animable", animable);
    canntRecovery = f.GetBool("canntRecovery", canntRecovery);
    baseScale = f.GetVector3("baseScale", baseScale);
    targetPath_ = f.GetString("target", "");
}

void UITouchScale::Start() {
    if (!targetPath_.empty() && !target) {
        target = gameObject().Find(targetPath_);
        if (!target)
            platform::Log::Error("UITouchScale on \"" + gameObject().name + "\": no target \"" + targetPath_ +
                                 "\"; the element itself moves");
    }
    if (!target) target = &gameObject();
    m_btn = target->GetComponent<platform::Button>();
    m_Toggle = target->GetComponent<platform::Toggle>();
}

bool UITouchScale::CheckEnable() const {
    if (!enabled()) return false;
    if (const platform::Toggle* toggle = m_Toggle.Get(); toggle != nullptr && !toggle->IsInteractable()) return false;
    if (const platform::Button* button = m_btn.Get(); button != nullptr && !button->IsInteractable()) return false;
    return true;
}

void UITouchScale::OnPointerDown(const platform::PointerEventData&) {
    if (!CheckEnable()) return;
    if (animable) Anim(kPressSeconds);
    onTouchDown.Invoke();
}

void UITouchScale::OnPointerClick(const platform::PointerEventData&) {
    if (CheckEnable()) onTouchClick.Invoke();
}

// Reads animComplete when the animation ends, and only while the widget is still there.
std::function<void()> UITouchScale::CompletionCall() {
    return [self = platform::Ref<UITouchScale>(this)] {
        if (self && self->animComplete) self->animComplete();
    };
}

void UITouchScale::Anim(float during) {
    platform::GameObject* t = target.Get();
    if (t == nullptr) return;
    if (canntRecovery) Swell(t->transform(), during);
    else Squash(t->transform(), during);
}

// Wide, then tall, then back. A mirrored element (x or y not positive) squashes the other
// way round so it still looks pressed rather than flipped.
void UITouchScale::Squash(platform::Transform& t, float during) {
    const platform::Vector3 b = baseScale;
    const float c = changeScale;
    const bool upright = b.x * b.y > 0;
    const platform::Vector3 first = upright ? platform::Vector3{b.x + c, b.y - c, 1} : platform::Vector3{b.x - c, b.y - c, 1};
    const platform::Vector3 second = upright ? platform::Vector3{b.x - c, b.y + c, 1} : platform::Vector3{b.x + c, b.y + c, 1};
    // A press must feel the same while the game is paused by time scale.
    platform::Sequence()
        .Append(platform::DOScale(t, first, during * 0.25f))
        .Append(platform::DOScale(t, second, during * 0.25f))
        .Append(platform::DOScale(t, platform::Vector3{b.x, b.y, 1}, during / 3))
        .SetUpdate(true)
        .SetLink(&t.gameObject())
        .OnComplete(CompletionCall());
}

void UITouchScale::Swell(platform::Transform& t, float during) {
    const platform::Vector3 b = baseScale;
    const bool atRest = (t.localScale - b).SqrMagnitude() < kSameScale;
    const platform::Vector3 to = atRest ? b * (1 + changeScale) : b;
    platform::Sequence()
        .Append(platform::DOScale(t, to, during * 0.5f))
        .SetEase(platform::Ease::InOutBounce)
        .SetUpdate(true)
        .SetLink(&t.gameObject())
        .OnComplete(CompletionCall());
}
