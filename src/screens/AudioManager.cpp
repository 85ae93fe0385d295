/*
 * Synthesises the game's clips, binds one audio source to each of them and plays them on request.
 * Awake registers the clips first and then binds the sources; Start applies the stored switches
 * and starts the music, so it needs the bindings Awake made. The mute and play methods skip a
 * source that is not bound, so a call before Awake does nothing.
 */
#include "screens/AudioManager.h"

#include "persistence/AppConst.h"
#include "platform/core/AudioClipStore.h"
#include "platform/core/GameObject.h"
#include "screens/SoundClips.h"

TS_REGISTER_COMPONENT(AudioManager);

namespace {
constexpr int kRate = 44100;
}

void AudioManager::LoadClips() {
    // Made once per audio device: the clips are ours, synthesised at start-up.
    using platform::AudioClipStore;
    // Each clip is checked by itself, so a second manager reuses what is registered and
    // synthesises just what is absent.
    if (!AudioClipStore::Has(kButtonClip)) AudioClipStore::Register(kButtonClip, SoundClips::ButtonClick(kRate), kRate, 1);
    if (!AudioClipStore::Has(kTileClip)) AudioClipStore::Register(kTileClip, SoundClips::TileTap(kRate), kRate, 1);
    if (!AudioClipStore::Has(kMergeClip)) AudioClipStore::Register(kMergeClip, SoundClips::MergeChime(kRate), kRate, 1);
    if (!AudioClipStore::Has(kMusicClip)) AudioClipStore::Register(kMusicClip, SoundClips::CalmLoop(kRate), kRate, 1);
}

platform::AudioSource* AudioManager::BindSource(const char* childName, const char* clip) {
    // The scene authors the four sources as named children; a manager made on demand
    // (no authored object) makes its own with the default clips.
    platform::GameObject* child = gameObject().Find(childName);
    if (!child) child = platform::GameObject::Create(childName, &gameObject());
    auto* source = child->GetComponent<platform::AudioSource>();
    if (!source) {
        source = child->AddComponent<platform::AudioSource>();
        // The default clip goes to a newly added source; one found on the child keeps the clip it
        // already has.
        source->clip = clip;
    }
    return source;
}

void AudioManager::Awake() {
    LoadClips();
    btnClick = BindSource("btnClick", kButtonClip);
    tileClick = BindSource("tileClick", kTileClip);
    mergeSound = BindSource("mergeSound", kMergeClip);
    bgMusic = BindSource("bgMusic", kMusicClip);
}

void AudioManager::Start() { SetAudioStatus(); }

void AudioManager::SetAudioStatus() {
    // A switch at 0 mutes its group, and any other value leaves the sources as they are. The music
    // is started in both cases.
    if (AppConst::SoundStatus == 0) MuteAllSounds(true);
    if (AppConst::MusicStatus == 0) MuteAllMusic(true);
    PlayBgAudio();
}

void AudioManager::MuteAllSounds(bool isMute) {
    for (auto* source : {btnClick.Get(), tileClick.Get(), mergeSound.Get()})
        if (source) source->SetMute(isMute);
}

void AudioManager::MuteAllMusic(bool isMute) {
    if (bgMusic) bgMusic->SetMute(isMute);
}

void AudioManager::PlayBgAudio() {
    if (!bgMusic) return;
    bgMusic->loop = true;
    bgMusic->Play();
}

void AudioManager::PlayBtnClickAudio() {
    if (btnClick) btnClick->Play();
}

void AudioManager::PlayTileClickAudio() {
    if (tileClick) tileClick->Play();
}

void AudioManager::PlayMergeAudio() {
    if (mergeSound) mergeSound->Play();
}
