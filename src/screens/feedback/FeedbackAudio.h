#pragma once
// The sounds that reward and warn, beside the four of the sound player: the merge chime
// raised for a combo, the tick of a countdown running out, the win and loss stings and the
// chime of each star landing on the result window. They obey the sound switch like every
// effect: a source plays muted while sound is off.
#include <string>

#include "framework/MonoSingleton.h"
#include "platform/core/AudioSource.h"
#include "platform/core/ComponentRegistry.h"

class FeedbackAudio : public MonoSingleton<FeedbackAudio> {
    TS_COMPONENT(FeedbackAudio)
public:
    // The highest combo step that still climbs; later steps keep its pitch.
    static constexpr int kTopComboStep = 8;
    static constexpr const char* kTickClip = "DangerTick";
    static constexpr const char* kWinClip = "WinSting";
    static constexpr const char* kLossClip = "LossSting";

    void Awake() override;

    // The merge chime's clip for combo `step` (1 = a merge on its own): two semitones a step.
    static std::string MergeClipFor(int step);
    // Makes the sound player's merge source ring at the pitch of combo `step`.
    void TuneMergeChime(int step);
    void PlayTick();
    void PlayWin();
    void PlayLoss();
    // `index` 0, 1, 2: the first, second, third star.
    void PlayStar(int index);
    static std::string StarClipFor(int index);

private:
    void Play(platform::AudioSource* source, const std::string& clip);
    platform::AudioSource* Source(const char* name);
    static void LoadClips();
    platform::Ref<platform::AudioSource> tick_, sting_;
    platform::Ref<platform::AudioSource> stars_[3];
};
