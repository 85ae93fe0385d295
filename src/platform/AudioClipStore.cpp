/*
 * Maps clip names to the ids the current audio device gave them; Register and Find both go through
 * Clips, which keeps the table matched to that device.
 */
#include "platform/AudioClipStore.h"

#include "platform/Engine.h"

namespace platform {
namespace {
// Clips belong to the audio device they were loaded into.
struct Table {
    IAudioDevice* device = nullptr;
    std::map<std::string, SoundId> ids;
};
Table& Clips() {
    static Table table;
    IAudioDevice* device = &Engine::Current().backend().Audio();
    // After a switch of device the old ids are dropped, so clips must be registered again before
    // Find returns them.
    if (table.device != device) {
        table.device = device;
        table.ids.clear();
    }
    return table;
}
}  // namespace

SoundId AudioClipStore::Register(const std::string& name, const std::vector<int16_t>& samples, int rate, int channels) {
    Table& t = Clips();
    const SoundId id = t.device->LoadClip(name, samples, rate, channels);
    t.ids[name] = id;
    return id;
}

SoundId AudioClipStore::Find(const std::string& name) {
    Table& t = Clips();
    auto it = t.ids.find(name);
    // An unknown name gives 0.
    return it == t.ids.end() ? 0 : it->second;
}

}  // namespace platform
