#pragma once
// IAudioDevice on SDL_mixer: 44100 Hz, signed 16-bit, stereo. Each Play takes a mixer
// channel; a VoiceId carries the channel and how many times that channel had been handed
// out, so an old id whose sound ended cannot stop or mute whatever plays there now.
// Without a usable audio device (build machines, a headless server) it keeps the very same
// bookkeeping silently, timing one-shot sounds by the clock, so the game cannot tell.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Backend.h"

struct Mix_Chunk;

namespace platform {

class SdlAudioDevice : public IAudioDevice {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 16;

    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    SoundId LoadClip(const std::string& name, const std::vector<int16_t>& samples, int rate, int channels) override;
    VoiceId Play(SoundId clip, bool loop, bool muted) override;
    void Stop(VoiceId voice) override;
    void SetMuted(VoiceId voice, bool muted) override;
    bool IsPlaying(VoiceId voice) const override;

    // True when no device could be opened and sound goes nowhere.
    bool IsSilent() const { return !open_; }
    // Whether the voice is muted now (read back from the mixer); false for an ended voice.
    bool IsMuted(VoiceId voice) const;

private:
    using Clock = std::chrono::steady_clock;

    // One loaded sound in the device's own format; the mixer chunk points into `frames`.
    struct Clip {
        std::string name;
        std::vector<int16_t> frames;  // interleaved stereo at kRate; kept only for a real device
        size_t frameCount = 0;
        Mix_Chunk* chunk = nullptr;
    };
    // A mixer channel as we handed it out; the silent device plays by these alone.
    struct Channel {
        uint32_t generation = 0;
        bool muted = false;
        bool loop = false;
        bool active = false;
        Clock::time_point endsAt;
    };

    int FreeChannel() const;
    int ChannelOf(VoiceId voice) const;  // -1 for a voice that is over or never was
    bool ChannelBusy(int channel) const;
    const Clip* FindClip(SoundId clip) const;

    bool open_ = false;
    std::vector<std::unique_ptr<Clip>> clips_;  // SoundId n is clips_[n - 1]
    std::vector<Channel> channels_;
};

}  // namespace platform
