#include "platform/core/AudioClipStore.h"

#include "platform/core/Engine.h"

namespace platform {

// Clips belong to the audio device of the running engine, so the table lives there too.
SoundId AudioClipStore::Register(const std::string& name, const std::vector<int16_t>& samples, int rate, int channels) {
    Engine& engine = Engine::Current();
    const SoundId id = engine.backend().Audio().LoadClip(name, samples, rate, channels);
    engine.audioClips[name] = id;
    return id;
}

SoundId AudioClipStore::Find(const std::string& name) {
    const auto& clips = Engine::Current().audioClips;
    auto it = clips.find(name);
    return it == clips.end() ? 0 : it->second;
}

}  // namespace platform
