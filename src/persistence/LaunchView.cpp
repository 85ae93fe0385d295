#include "persistence/LaunchView.h"

#include "persistence/AppConstKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/data/Settings.h"
#include "platform/core/Tween.h"
#include "platform/ui/Slider.h"

TS_REGISTER_COMPONENT(LaunchView);

void LaunchView::Awake() {
    if (loadingProgress) return;
    if (platform::GameObject* bar = gameObject().FindDeep("loadingProgress"))
        loadingProgress = bar->GetComponent<platform::Slider>();
}

void LaunchView::OnEnable() { EnterHomeView(); }

void LaunchView::EnterHomeView() {
    // From the constant 0, not the bar's value: a second showing starts the bar again.
    platform::Ref<platform::Slider> bar(loadingProgress);
    platform::DOFloat(
        0.0f, kBarEnd, kSeconds,
        [bar](float value) {
            if (platform::Slider* slider = bar.Get()) slider->SetValue(value);
        },
        platform::Ref<platform::Object>(this));
    platform::StartCoroutine(*this, LoadData());
}

platform::Routine LaunchView::LoadData() {
    AppConstKeys::ReadAll(platform::Settings::Shared());
    co_await platform::WaitForSeconds(kSeconds);
    // The load completes on a later frame; the launch does not wait for it.
    platform::SceneManager::Current().LoadScene(kGameScene);
}
