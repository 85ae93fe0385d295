#pragma once
// The headless backend's sound: plays nothing, writes down every call, and keeps each
// voice's state so a test can ask "is the music still running, and is it muted?". One-shot
// voices end when the stepped clock has passed their length, looping ones only when
// stopped, so the answers are the same on every run.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Backend.h"

namespace platform {

class RecordingAudioDevice : public IAudioDevice {
public:
    // One call as it was made; `clip` is the clip's name (for Stop and SetMuted, the clip the
    // voice plays). `action` is "LoadClip", "Play", "Stop" or "SetMuted".
    struct Entry {
        std::string clip;
        std::string action;
        bool loop = false;
        bool muted = false;
    };

    SoundId LoadClip(const std::string& name, const std::vector<int16_t>& samples, int rate, int channels) override;
    VoiceId Play(SoundId clip, bool loop, bool muted) override;
    void Stop(VoiceId voice) override;
    void SetMuted(VoiceId voice, bool muted) override;
    bool IsPlaying(VoiceId voice) const override;

    // Moves the device's clock on; one-shot voices whose length has passed stop playing.
    void Advance(double seconds);

    const std::vector<Entry>& Entries() const { return entries_; }
    void ClearEntries() { entries_.clear(); }
    // How many times the clip was started.
    int PlayCount(const std::string& clip) const;
    bool IsMuted(VoiceId voice) const;
    // The clip's name the voice plays; empty for an unknown voice.
    std::string ClipOf(VoiceId voice) const;
    // The voices playing now, oldest first.
    std::vector<VoiceId> PlayingVoices() const;

private:
    struct Clip {
        std::string name;
        double seconds = 0;
    };
    struct Voice {
        SoundId clip = 0;
        bool loop = false;
        bool muted = false;
        bool playing = false;
        double endsAt = 0;
    };

    const Voice* Find(VoiceId voice) const;
    Voice* Find(VoiceId voice);
    bool Running(const Voice& voice) const;

    std::vector<Clip> clips_;    // SoundId n is clips_[n - 1]
    std::vector<Voice> voices_;  // VoiceId n is voices_[n]; ids are never reused
    std::vector<Entry> entries_;
    double now_ = 0;
};

}  // namespace platform
