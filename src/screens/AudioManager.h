#pragma once
// The game's four sounds: button click, tile click, merge and the background music. The
// stored sound and music switches are applied when the game scene starts, and the music
// loops for the rest of the run, muted or not.
#include "framework/MonoSingleton.h"
#include "platform/core/AudioSource.h"
#include "platform/core/ComponentRegistry.h"

class AudioManager : public MonoSingleton<AudioManager> {
    TS_COMPONENT(AudioManager)
public:
    platform::Ref<platform::AudioSource> btnClick;
    platform::Ref<platform::AudioSource> tileClick;
    platform::Ref<platform::AudioSource> mergeSound;
    platform::Ref<platform::AudioSource> bgMusic;

    void Awake() override;
    void Start() override;

    void SetAudioStatus();
    void MuteAllSounds(bool isMute);
    void MuteAllMusic(bool isMute);
    void PlayBgAudio();
    void PlayBtnClickAudio();
    void PlayTileClickAudio();
    void PlayMergeAudio();

    // Clip names of the synthesised sounds.
    static constexpr const char* kButtonClip = "ButtonClick";
    static constexpr const char* kTileClip = "TileTap";
    static constexpr const char* kMergeClip = "MergeChime";
    static constexpr const char* kMusicClip = "CalmLoop";

private:
    platform::AudioSource* BindSource(const char* childName, const char* clip);
    static void LoadClips();
};
