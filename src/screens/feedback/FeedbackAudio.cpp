/*
 * Synthesises the reward and warning sounds into the shared clip store under fixed names, then
 * plays them by name through child audio sources created in Awake. The merge chime takes another
 * path: TuneMergeChime only swaps the clip on the sound player's merge source, and the sound
 * itself is started elsewhere. MergeClipFor and StarClipFor build the names for both registering
 * and playing, so the two sides cannot drift apart.
 */
#include "screens/feedback/FeedbackAudio.h"

#include "persistence/AppConst.h"
#include "platform/core/AudioClipStore.h"
#include "platform/core/GameObject.h"
#include "screens/AudioManager.h"
#include "screens/SoundClips.h"

TS_REGISTER_COMPONENT(FeedbackAudio);

namespace {
constexpr int kRate = 44100;
constexpr int kSemitonesPerStep = 2;

// A name already in the store keeps its samples.
void RegisterOnce(const std::string& name, const std::vector<int16_t>& samples) {
    if (!platform::AudioClipStore::Has(name)) platform::AudioClipStore::Register(name, samples, kRate, 1);
}
}  // namespace

// Step 1 or lower gives the plain chime. Step 3 gives the suffix "+4", since (3 - 1) * 2 = 4; step
// 12 is capped to 8 and gives "+14".
std::string FeedbackAudio::MergeClipFor(int step) {
    if (step <= 1) return AudioManager::kMergeClip;
    if (step > kTopComboStep) step = kTopComboStep;
    return std::string(AudioManager::kMergeClip) + "+" + std::to_string((step - 1) * kSemitonesPerStep);
}

std::string FeedbackAudio::StarClipFor(int index) { return "StarChime" + std::to_string(index); }

void FeedbackAudio::LoadClips() {
    // The raised chimes are made here once, so a combo costs no synthesis in play.
    for (int step = 2; step <= kTopComboStep; ++step)
        RegisterOnce(MergeClipFor(step), SoundClips::MergeChime(kRate, (step - 1) * kSemitonesPerStep));
    RegisterOnce(kTickClip, SoundClips::DangerTick(kRate));
    RegisterOnce(kWinClip, SoundClips::WinSting(kRate));
    RegisterOnce(kLossClip, SoundClips::LossSting(kRate));
    for (int i = 0; i < 3; ++i) RegisterOnce(StarClipFor(i), SoundClips::StarChime(kRate, i));
}

platform::AudioSource* FeedbackAudio::Source(const char* name) {
    platform::GameObject* child = platform::GameObject::Create(name, &gameObject());
    return child->AddComponent<platform::AudioSource>();
}

void FeedbackAudio::Awake() {
    LoadClips();
    tick_ = Source("tick");
    // Win and loss share this source, so starting one replaces the other's clip.
    sting_ = Source("sting");
    // One source per star: a star's chime rings on while the next one lands.
    for (int i = 0; i < 3; ++i) stars_[i] = Source(("star" + std::to_string(i)).c_str());
}

void FeedbackAudio::Play(platform::AudioSource* source, const std::string& clip) {
    if (!source) return;
    source->clip = clip;
    // Read at each play, so a switch flipped since the last sound counts.
    source->SetMute(AppConst::SoundStatus != 1);
    source->Play();
}

void FeedbackAudio::TuneMergeChime(int step) {
    if (platform::AudioSource* merge = AudioManager::Instance()->mergeSound.Get()) merge->clip = MergeClipFor(step);
}

void FeedbackAudio::PlayTick() { Play(tick_.Get(), kTickClip); }
void FeedbackAudio::PlayWin() { Play(sting_.Get(), kWinClip); }
void FeedbackAudio::PlayLoss() { Play(sting_.Get(), kLossClip); }
void FeedbackAudio::PlayStar(int index) {
    // The index goes straight into an array of three.
    if (index < 0 || index > 2) return;
    Play(stars_[index].Get(), StarClipFor(index));
}
