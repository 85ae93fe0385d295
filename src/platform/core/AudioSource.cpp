/*
 * Plays a named clip through the current engine's audio device. Play looks the name up and keeps
 * the returned voice, which Stop, SetMute and isPlaying then act on; -1 means there is none.
 */
#include "platform/core/AudioSource.h"

#include "platform/core/AudioClipStore.h"
#include "platform/data/AuthoredFields.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

TS_REGISTER_COMPONENT(AudioSource);

void AudioSource::ApplyAuthored(const AuthoredFields& f) {
    clip = f.GetString("clip", clip);
    loop = f.GetBool("loop", loop);
    mute = f.GetBool("mute", mute);
}

void AudioSource::Play() {
    IAudioDevice& device = Engine::Current().backend().Audio();
    if (voice_ >= 0) device.Stop(voice_);
    // Cleared before the lookup, so a missing clip does not leave the stopped voice's id behind.
    voice_ = -1;
    const SoundId id = AudioClipStore::Find(clip);
    if (id == 0) {
        Log::Error("audio clip \"" + clip + "\" is not loaded");
        return;
    }
    voice_ = device.Play(id, loop, mute);
}

void AudioSource::Stop() {
    // OnDestroy also comes here, possibly with no engine current.
    if (voice_ >= 0 && Engine::HasCurrent()) Engine::Current().backend().Audio().Stop(voice_);
    voice_ = -1;
}

void AudioSource::SetMute(bool value) {
    mute = value;
    if (voice_ >= 0) Engine::Current().backend().Audio().SetMuted(voice_, value);
}

bool AudioSource::isPlaying() const {
    return voice_ >= 0 && Engine::Current().backend().Audio().IsPlaying(voice_);
}

}  // namespace platform
