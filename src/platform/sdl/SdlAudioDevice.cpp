/*
 * Plays short sounds on a fixed set of mixer channels, or only keeps track of them when no audio
 * device opens. LoadClip converts samples to the device format once, Play puts a clip on a free
 * channel, and the returned voice id is checked against that channel on each later call. In silent
 * mode the clock decides when a sound has ended, so callers see voices start and finish as usual.
 */
#include "platform/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace platform {
namespace {

// A VoiceId packs the channel into its low bits and the channel's generation above them;
// generations wrap long before the id could turn negative (negative ids mean "none").
constexpr int kChannelBits = 6;
// With 6 channel bits, 25 bits remain for the generation, which keeps the sign bit clear. The
// channel count must not exceed 64, or channel numbers would spill into the generation.
constexpr uint32_t kGenerationMask = (1u << (31 - kChannelBits)) - 1;

// Channel 3 in generation 2 becomes 2 * 64 + 3 = 131.
VoiceId MakeVoice(int channel, uint32_t generation) {
    return static_cast<VoiceId>((generation & kGenerationMask) << kChannelBits | static_cast<uint32_t>(channel));
}

// Mono clips have one sample per frame, so the clamp gives both sides the same one: side 1 of
// frame 10 is sample 10 in mono and sample 21 in stereo.
int16_t Sample(const std::vector<int16_t>& samples, size_t frame, int channels, int which) {
    return samples[frame * static_cast<size_t>(channels) + static_cast<size_t>(std::min(which, channels - 1))];
}

// Interleaved stereo at the device rate. Clips are normally made at that rate already; a
// different rate is resampled linearly, which is plenty for clicks and chimes.
std::vector<int16_t> ToDeviceFrames(const std::vector<int16_t>& samples, int rate, int channels) {
    // Needs at least one whole frame, which LoadClip ensures; with none, `sourceFrames - 1` below
    // would wrap around. An incomplete last frame is dropped.
    const size_t sourceFrames = samples.size() / static_cast<size_t>(channels);
    // Source frames per device frame. At half the device rate the step is 0.5, so 100 frames
    // become 200; the last one lies at 99.5, where `next` is clamped to 99 to stay inside the
    // clip.
    const double step = static_cast<double>(rate) / SdlAudioDevice::kRate;
    const auto frames = static_cast<size_t>(std::floor(sourceFrames / step));
    std::vector<int16_t> out(frames * 2);
    for (size_t f = 0; f < frames; ++f) {
        const double position = f * step;
        const auto index = static_cast<size_t>(position);
        const size_t next = std::min(index + 1, sourceFrames - 1);
        const double mix = position - static_cast<double>(index);
        for (int side = 0; side < 2; ++side) {
            const double value =
                Sample(samples, index, channels, side) * (1 - mix) + Sample(samples, next, channels, side) * mix;
            // A weighted mean of two 16-bit samples lies between them, so the rounded value still
            // fits.
            out[f * 2 + static_cast<size_t>(side)] = static_cast<int16_t>(std::lround(value));
        }
    }
    return out;
}

bool OpenMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("no audio (") + SDL_GetError() + "), playing silently");
        return false;
    }
    // No format changes allowed: SDL converts for the hardware, so every chunk can be made
    // once in exactly this format.
    if (Mix_OpenAudioDevice(SdlAudioDevice::kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        Log::Error(std::string("no audio device (") + Mix_GetError() + "), playing silently");
        // Undoes the init above, because the destructor skips all cleanup when the device did not
        // open.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(SdlAudioDevice::kChannels);
    return true;
}

}  // namespace

SdlAudioDevice::SdlAudioDevice() : open_(OpenMixer()), channels_(kChannels) {}

// The order matters: playback stops before the chunks it reads are freed, and the chunks go before
// the mixer closes. The sample buffers belong to the clips, which outlive this body.
SdlAudioDevice::~SdlAudioDevice() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& clip : clips_) Mix_FreeChunk(clip->chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundId SdlAudioDevice::LoadClip(const std::string& name, const std::vector<int16_t>& samples, int rate,
                                 int channels) {
    if ((channels != 1 && channels != 2) || rate <= 0 || samples.size() < static_cast<size_t>(channels)) {
        Log::Error("sound " + name + " cannot be loaded: it needs 1 or 2 channels, a rate and some samples");
        return 0;
    }
    auto clip = std::make_unique<Clip>();
    clip->name = name;
    clip->frames = ToDeviceFrames(samples, rate, channels);
    clip->frameCount = clip->frames.size() / 2;
    // Happens when a very short clip at a higher rate shrinks to nothing, such as one frame at
    // twice the device rate.
    if (clip->frameCount == 0) {
        Log::Error("sound " + name + " cannot be loaded: it is shorter than one sample");
        return 0;
    }
    if (!open_) {
        clip->frames = {};  // the silent device only needs the length
    } else {
        // The chunk points into `frames` without copying it, so that vector must not be resized or
        // released while the chunk exists.
        clip->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip->frames.data()),
                                        static_cast<Uint32>(clip->frames.size() * sizeof(int16_t)));
        if (clip->chunk == nullptr) {
            Log::Error("sound " + name + " cannot be loaded: " + Mix_GetError());
            return 0;
        }
    }
    clips_.push_back(std::move(clip));
    // Ids are the position plus one, leaving 0 to mean that loading failed. Clips are not removed
    // before the device goes, so an id keeps its meaning.
    return static_cast<SoundId>(clips_.size());
}

VoiceId SdlAudioDevice::Play(SoundId clip, bool loop, bool muted) {
    const Clip* found = FindClip(clip);
    if (found == nullptr) return -1;
    const int channel = FreeChannel();
    if (channel < 0) {
        Log::Error("no free sound channel for " + found->name);
        return -1;
    }
    // The mixer keeps a channel's volume from one sound to the next, so it is set for unmuted
    // voices too; otherwise one could inherit the silence of a muted voice.
    if (open_) {
        // The volume is set before the sound starts, so a muted voice never lets a blip out.
        Mix_Volume(channel, muted ? 0 : MIX_MAX_VOLUME);
        if (Mix_PlayChannel(channel, found->chunk, loop ? -1 : 0) < 0) {
            Log::Error("sound " + found->name + " cannot be played: " + Mix_GetError());
            return -1;
        }
    }
    Channel& state = channels_[static_cast<size_t>(channel)];
    // The new generation makes ids from earlier sounds on this channel stale. It advances only
    // once the sound has started.
    ++state.generation;
    state.muted = muted;
    state.loop = loop;
    state.active = true;
    const auto length = std::chrono::duration<double>(static_cast<double>(found->frameCount) / kRate);
    // Read only in silent mode, where a clip of half kRate frames counts as playing for 0.5
    // seconds unless it loops.
    state.endsAt = Clock::now() + std::chrono::duration_cast<Clock::duration>(length);
    return MakeVoice(channel, state.generation);
}

// A finished or stale voice is ignored, so a late Stop cannot cut off a newer sound on the same
// channel.
void SdlAudioDevice::Stop(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    if (open_) Mix_HaltChannel(channel);
    channels_[static_cast<size_t>(channel)].active = false;
}

void SdlAudioDevice::SetMuted(VoiceId voice, bool muted) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    if (open_) Mix_Volume(channel, muted ? 0 : MIX_MAX_VOLUME);
    channels_[static_cast<size_t>(channel)].muted = muted;
}

bool SdlAudioDevice::IsPlaying(VoiceId voice) const { return ChannelOf(voice) >= 0; }

bool SdlAudioDevice::IsMuted(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    if (channel < 0) return false;
    // A volume of -1 asks the mixer for the current value without changing it.
    if (open_) return Mix_Volume(channel, -1) == 0;
    return channels_[static_cast<size_t>(channel)].muted;
}

int SdlAudioDevice::FreeChannel() const {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (!ChannelBusy(channel)) return channel;
    }
    return -1;
}

// Unpacks the channel and rebuilds the id from its present generation: 131 gives channel 3, but
// once that channel has reached generation 3 its id is 195, and 131 no longer matches. A voice
// that has ended also yields -1.
int SdlAudioDevice::ChannelOf(VoiceId voice) const {
    if (voice < 0) return -1;
    const int channel = voice & ((1 << kChannelBits) - 1);
    if (channel >= kChannels) return -1;
    const Channel& state = channels_[static_cast<size_t>(channel)];
    if (MakeVoice(channel, state.generation) != voice) return -1;
    return ChannelBusy(channel) ? channel : -1;
}

// `active` stays true when a sound ends by itself, so the mixer or the clock has the final word. A
// looping voice in silent mode stays busy until Stop.
bool SdlAudioDevice::ChannelBusy(int channel) const {
    const Channel& state = channels_[static_cast<size_t>(channel)];
    if (!state.active) return false;
    if (open_) return Mix_Playing(channel) != 0;
    return state.loop || Clock::now() < state.endsAt;
}

const SdlAudioDevice::Clip* SdlAudioDevice::FindClip(SoundId clip) const {
    if (clip == 0 || clip > clips_.size()) return nullptr;
    return clips_[clip - 1].get();
}

}  // namespace platform
