/*
 * Flips the stored reduced-motion setting on a click and redraws the switch from the stored value,
 * on enabling too, so a reopened window shows the current state.
 */
#include "screens/feedback/MotionSwitch.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIImage.h"
#include "screens/AudioManager.h"
#include "screens/SoundSwitch.h"
#include "screens/feedback/MotionSetting.h"

TS_REGISTER_COMPONENT(MotionSwitch);

void MotionSwitch::Awake() {
    image_ = GetComponent<platform::UIImage>();
    if (auto* button = GetComponent<platform::Button>()) button->onClick.AddListener([this] { OnClick(); });
}

// The picture's sense is inverted: reduced motion shows as 0, full motion as 1.
void MotionSwitch::OnEnable() { SoundSwitch::Show(image_, MotionSetting::Reduced() ? 0 : 1); }

void MotionSwitch::OnClick() {
    AudioManager::Instance()->PlayBtnClickAudio();
    MotionSetting::SetReduced(!MotionSetting::Reduced());
    SoundSwitch::Show(image_, MotionSetting::Reduced() ? 0 : 1);
}
