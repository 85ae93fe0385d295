/*
 * Switches a target between its base scale and a larger one, with isScaled choosing the direction.
 * Pointer down runs Anim and then raises onTouchDown, while a click raises onTouchClick without
 * scaling.
 */
#include "widgets/UITouchExpandScale.h"

#include "platform/data/AuthoredFields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Tween.h"

TS_REGISTER_COMPONENT(UITouchExpandScale);

void UITouchExpandScale::ApplyAuthored(const platform::AuthoredFields& f) {
    changeScale = f.GetFloat("changeScale", changeScale);
    baseScale = f.GetVector3("baseScale", baseScale);
    isCanClick = f.GetBool("isCanClick", isCanClick);
}

void UITouchExpandScale::Start() {
    if (!target) target = &gameObject();
}

void UITouchExpandScale::OnPointerDown(const platform::PointerEventData&) {
    if (!isCanClick || !enabled()) return;
    Anim(0.3f);
    onTouchDown.Invoke();
}

void UITouchExpandScale::OnPointerClick(const platform::PointerEventData&) {
    if (isCanClick && enabled()) onTouchClick.Invoke();
}

// With the default scales a first press aims at 1.14 and the next at 1; 0.3 gives a 0.15 second
// tween. isScaled flips when the tween starts, so a press midway already heads the other way.
void UITouchExpandScale::Anim(float during) {
    platform::GameObject* t = target.Get();
    if (t == nullptr) return;
    platform::Vector3 to = baseScale;
    if (isScaled) {
        platform::Log::Info("缩小");
        isScaled = false;
    } else {
        platform::Log::Info("放大");
        to = baseScale * (1 + changeScale);
        isScaled = true;
    }
    platform::DOScale(t->transform(), to, during * 0.5f)
        .SetEase(platform::Ease::InOutBounce)
        .SetUpdate(true)
        .OnComplete([self = platform::Ref<UITouchExpandScale>(this)] {
            // The widget may be gone when the tween ends, hence the Ref.
            if (self && self->animComplete) self->animComplete();
        });
}
