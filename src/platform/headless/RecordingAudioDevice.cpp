/*
 * Acts out an audio device with growing vectors and a clock. LoadClip adds the clip whose id Play
 * takes, and Play adds the voice whose id the other calls take. Stop marks a voice as ended, but a
 * natural end is not stored: Running works it out from the clock at each query. Ids are positions
 * in the vectors, so clips and voices must not be erased.
 */
#include "platform/headless/RecordingAudioDevice.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {

SoundId RecordingAudioDevice::LoadClip(const std::string& name, const std::vector<int16_t>& samples, int rate,
                                       int channels) {
    // The same checks as the real device, so a clip the game gets wrong fails here too.
    if ((channels != 1 && channels != 2) || rate <= 0 || samples.size() < static_cast<size_t>(channels)) {
        Log::Error("sound " + name + " cannot be loaded: it needs 1 or 2 channels, a rate and some samples");
        // No clip has id 0, so Play refuses it. A refused load is logged but leaves no entry.
        return 0;
    }
    entries_.push_back({name, "LoadClip", false, false});
    // Samples of both channels share one vector: 44100 samples in 2 channels at rate 22050 are
    // 22050 frames, or 1 second.
    clips_.push_back({name, static_cast<double>(samples.size() / static_cast<size_t>(channels)) / rate});
    // Taken after the push, so the first clip is 1. Loading the same name again gives a new id.
    return static_cast<SoundId>(clips_.size());
}

VoiceId RecordingAudioDevice::Play(SoundId clip, bool loop, bool muted) {
    // The -1 is an id that Find rejects, so later calls with it do nothing.
    if (clip == 0 || clip > clips_.size()) return -1;
    const Clip& found = clips_[clip - 1];
    entries_.push_back({found.name, "Play", loop, muted});
    // The end is fixed at the start: a 0.5 second clip played at 2.0 ends at 2.5. Running ignores
    // it for loops.
    voices_.push_back({clip, loop, muted, true, now_ + found.seconds});
    return static_cast<VoiceId>(voices_.size() - 1);
}

void RecordingAudioDevice::Stop(VoiceId voice) {
    Voice* found = Find(voice);
    if (found == nullptr) return;
    // Written even when the voice has already ended; only an unknown voice leaves no entry.
    entries_.push_back({clips_[found->clip - 1].name, "Stop", found->loop, found->muted});
    found->playing = false;
}

void RecordingAudioDevice::SetMuted(VoiceId voice, bool muted) {
    Voice* found = Find(voice);
    if (found == nullptr) return;
    entries_.push_back({clips_[found->clip - 1].name, "SetMuted", found->loop, muted});
    // The entry above shows the value asked for, but an ended voice keeps its old state.
    if (Running(*found)) found->muted = muted;
}

bool RecordingAudioDevice::IsPlaying(VoiceId voice) const {
    const Voice* found = Find(voice);
    return found != nullptr && Running(*found);
}

void RecordingAudioDevice::Advance(double seconds) {
    // The clock cannot run back, so an ended one-shot does not start again.
    if (seconds > 0) now_ += seconds;
}

int RecordingAudioDevice::PlayCount(const std::string& clip) const {
    // Counts by name since the last ClearEntries, so clips loaded under one name are counted
    // together.
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.action == "Play" && e.clip == clip;
    }));
}

bool RecordingAudioDevice::IsMuted(VoiceId voice) const {
    const Voice* found = Find(voice);
    return found != nullptr && Running(*found) && found->muted;
}

std::string RecordingAudioDevice::ClipOf(VoiceId voice) const {
    // Voices are kept after they end, so their clip can still be named.
    const Voice* found = Find(voice);
    return found == nullptr ? std::string() : clips_[found->clip - 1].name;
}

std::vector<VoiceId> RecordingAudioDevice::PlayingVoices() const {
    std::vector<VoiceId> playing;
    for (size_t i = 0; i < voices_.size(); ++i) {
        if (Running(voices_[i])) playing.push_back(static_cast<VoiceId>(i));
    }
    return playing;
}

const RecordingAudioDevice::Voice* RecordingAudioDevice::Find(VoiceId voice) const {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (voice < 0 || static_cast<size_t>(voice) >= voices_.size()) return nullptr;
    return &voices_[static_cast<size_t>(voice)];
}

RecordingAudioDevice::Voice* RecordingAudioDevice::Find(VoiceId voice) {
    if (voice < 0 || static_cast<size_t>(voice) >= voices_.size()) return nullptr;
    return &voices_[static_cast<size_t>(voice)];
}

bool RecordingAudioDevice::Running(const Voice& voice) const {
    // A one-shot has ended once the clock equals endsAt.
    return voice.playing && (voice.loop || now_ < voice.endsAt);
}

}  // namespace platform
