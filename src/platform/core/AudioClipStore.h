#pragma once
// Sound clips by name, loaded into the backend's audio device once.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Backend.h"

namespace platform {

class AudioClipStore {
public:
    static SoundId Register(const std::string& name, const std::vector<int16_t>& samples, int rate, int channels);
    static SoundId Find(const std::string& name);
    static bool Has(const std::string& name) { return Find(name) != 0; }
};

}  // namespace platform
