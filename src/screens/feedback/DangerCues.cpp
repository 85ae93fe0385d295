#include "screens/feedback/DangerCues.h"

#include <cmath>
#include <functional>
#include <numbers>

#include "board/GameLogic.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/pictures/SpriteRenderer.h"
#include "platform/pictures/Sprite.h"
#include "platform/core/Tween.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIImage.h"
#include "screens/GameView.h"
#include "screens/feedback/DangerRules.h"
#include "screens/feedback/FeedbackAudio.h"
#include "screens/feedback/MotionSetting.h"

TS_REGISTER_COMPONENT(DangerCues);

namespace {
constexpr float kGlowLow = 0.6f;
constexpr float kBarSwell = 0.08f;

// 0 -> 1 -> 0 over one pulse, smooth at both ends.
float Wave(float phase) { return 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * phase); }

// One pulse after another while `on` holds, each a tween of its phase; when it stops, or
// motion is reduced, the look is left at its full, still state.
// The tweens die with `owner`, the object whose look they change.
platform::Routine Pulse(DangerCues* self, bool (DangerCues::*on)() const, std::function<void(float)> apply,
                        platform::Ref<platform::Object> owner) {
    while ((self->*on)()) {
        if (MotionSetting::Reduced()) {
            apply(1);
            co_await platform::NextFrame();
            continue;
        }
        platform::DOFloat(0, 1, DangerCues::kPulseSeconds, [apply](float p) { apply(1 - Wave(p)); },
                          owner)
            .SetEase(platform::Ease::Linear);
        co_await platform::WaitForSeconds(DangerCues::kPulseSeconds);
    }
    apply(1);
}
}  // namespace

void DangerCues::Start() {
    logic_ = GameLogic::Instance();
    view_ = GameView::Of(*logic_);
    // The glow is the tray's own child: it hides with the tray and sits just above it,
    // under every tile.
    if (platform::GameObject* tray = platform::SceneManager::Current().FindByName("tileBox")) {
        platform::GameObject* go = platform::GameObject::Create("trayGlow", tray);
        glow_ = go->AddComponent<platform::SpriteRenderer>();
        glow_->SetSprite(kGlowPicture);
        if (auto* trayPicture = tray->GetComponent<platform::SpriteRenderer>()) glow_->sortingOrder = trayPicture->sortingOrder;
        go->SetActive(false);
    }
    if (GameView* view = view_.Get(); view && view->slider) {
        bar_ = &view->slider->gameObject();
        if (platform::GameObject* fill = bar_->FindDeep("Fill")) fill_ = fill->GetComponent<platform::UIImage>();
        if (fill_ && fill_->sprite) calmFill_ = fill_->sprite->name;
    }
}

void DangerCues::Update() {
    GameLogic* logic = logic_.Get();
    GameView* view = view_.Get();
    if (!logic || !view) return;
    const bool onScreen = view->gameView && view->gameView->activeInHierarchy();
    SetTrayDanger(onScreen && DangerRules::TrayInDanger(logic->waitingToMergeTileList.size(), logic->tileBoxTotalPos));
    const bool counting = onScreen && view->isCanCalculateTime;
    SetTimeDanger(counting && DangerRules::TimeRunningOut(view->curLevelRemainTime, view->curLevelTotalTime));
    if (timeDanger_) TickEachSecond(view->curLevelRemainTime);
}

void DangerCues::SetTrayDanger(bool on) {
    if (on == trayDanger_) return;
    trayDanger_ = on;
    if (!glow_) return;
    glow_->gameObject().SetActive(on);
    if (!on) return;
    platform::SpriteRenderer* glow = glow_;
    platform::StartCoroutine(*this, Pulse(this, &DangerCues::trayGlowing, [glow](float v) {
        glow->color.a = kGlowLow + (1 - kGlowLow) * v;
    }, platform::Ref<platform::Object>(&glow->gameObject())));
}

void DangerCues::SetTimeDanger(bool on) {
    if (on == timeDanger_) return;
    timeDanger_ = on;
    lastTickSecond_ = -1;
    if (fill_) fill_->SetSprite(on ? kDangerFill : calmFill_);
    if (!on || !bar_) return;
    platform::GameObject* bar = bar_;
    platform::StartCoroutine(*this, Pulse(this, &DangerCues::timerWarning, [bar](float v) {
        const float swell = kBarSwell * (1 - v);
        bar->transform().localScale = {1 + swell * 0.25f, 1 + swell * 2, 1};
    }, platform::Ref<platform::Object>(bar)));
}

// A tick when the warning starts and each time a whole second has run off.
void DangerCues::TickEachSecond(float remain) {
    const int second = static_cast<int>(std::ceil(remain));
    if (second == lastTickSecond_) return;
    lastTickSecond_ = second;
    FeedbackAudio::Instance()->PlayTick();
}
