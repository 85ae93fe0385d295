/*
 * Flips the stored music or sound status between 1 and 0, paints the matching switch image, and
 * hands the new state to the audio manager as a mute flag.
 */
#include "screens/SoundSwitch.h"

#include "persistence/AppConst.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIImage.h"
#include "screens/AudioManager.h"

void SoundSwitch::Show(platform::UIImage* image, int32_t status) {
    if (!image) return;
    image->color = {1, 1, 1, status == 1 ? 1.0f : kOffAlpha};
    // A faded icon alone reads as "disabled"; the cross says "off".
    if (platform::GameObject* cross = image->gameObject().Find(kCrossChild)) cross->SetActive(status != 1);
}

void SoundSwitch::ToggleMusic(platform::UIImage* image) {
    AudioManager::Instance()->PlayBtnClickAudio();
    // Painted from the value the next line will store, so both must read anything but 1 as off: 1
    // shows and becomes 0, while 0 shows and becomes 1.
    Show(image, AppConst::MusicStatus == 1 ? 0 : 1);
    AppConst::MusicStatus = AppConst::MusicStatus != 1 ? 1 : 0;
    AudioManager::Instance()->MuteAllMusic(AppConst::MusicStatus == 0);
}

void SoundSwitch::ToggleSound(platform::UIImage* image) {
    AudioManager::Instance()->PlayBtnClickAudio();
    Show(image, AppConst::SoundStatus == 1 ? 0 : 1);
    AppConst::SoundStatus = AppConst::SoundStatus != 1 ? 1 : 0;
    AudioManager::Instance()->MuteAllSounds(AppConst::SoundStatus == 0);
}
