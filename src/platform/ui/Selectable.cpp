/*
 * Tints a target graphic by state while remembering its untinted colour. Pointer events and
 * OnDisable change pressed_, and each state change ends in ApplyTint, which LateUpdate also runs
 * to pick up fields set directly.
 */
#include "platform/ui/Selectable.h"

#include "platform/data/AuthoredFields.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"

namespace platform {
namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

void Selectable::ApplyAuthored(const AuthoredFields& f) {
    interactable = f.GetBool("interactable", interactable);
    normalColor = f.GetColor("normalColor", normalColor);
    pressedColor = f.GetColor("pressedColor", pressedColor);
    disabledColor = f.GetColor("disabledColor", disabledColor);
    targetPath_ = f.GetString("targetGraphic", "");
}

void Selectable::Awake() { FindTarget(); }

void Selectable::FindTarget() {
    if (target_) return;
    GameObject* holder = targetPath_.empty() ? &gameObject() : gameObject().Find(targetPath_);
    if (holder == nullptr) return;
    SetTargetGraphic(holder->GetComponent<Graphic>());
}

void Selectable::SetTargetGraphic(Graphic* g) {
    // Gives the old graphic its own colour back. This also keeps the tint from being applied twice
    // when the same graphic is set again.
    if (Graphic* old = target_.Get(); old && tinted_) old->color = base_;
    target_ = g;
    tinted_ = false;
    ApplyTint();
}

void Selectable::OnDisable() {
    // A disabled component is not told of the release, so the press has to end here.
    pressed_ = false;
    ApplyTint();
}

void Selectable::LateUpdate() {
    // A graphic added by code after the button still gets the tint.
    if (!target_) FindTarget();
    ApplyTint();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    pressed_ = IsInteractable();
    ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* g = target_.Get();
    if (g == nullptr) return;
    // A colour that is not the one we set came from elsewhere: it becomes the base.
    if (!tinted_ || !(g->color == applied_)) base_ = g->color;
    const Color tint = !interactable ? disabledColor : (pressed_ ? pressedColor : normalColor);
    // Multiplies from base_, not the current colour: 0.5 pressed at 0.78 stays 0.39 instead of
    // darkening each frame.
    applied_ = Multiply(base_, tint);
    g->color = applied_;
    tinted_ = true;
}

}  // namespace platform
