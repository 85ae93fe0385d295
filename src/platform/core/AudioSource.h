#pragma once
// Plays one authored clip: from the start on Play(), looping or not, muted or not. A muted
// source keeps playing silently, so unmuting music lets it go on where it is.
#include <string>

#include "platform/core/Backend.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"

namespace platform {

class AudioSource : public Component {
    TS_COMPONENT(AudioSource)
public:
    std::string clip;  // a clip name registered with AudioClipStore
    bool loop = false;
    bool mute = false;

    void ApplyAuthored(const AuthoredFields& f) override;
    void Play();
    void Stop();
    void SetMute(bool value);
    bool isPlaying() const;
    VoiceId voice() const { return voice_; }

    void OnDestroy() override { Stop(); }

private:
    VoiceId voice_ = -1;
};

}  // namespace platform
