// The sound player: the stored switches applied at scene start, the music looping and
// keeping its place while muted, effects silent while sound is off.
#include <gtest/gtest.h>

#include "persistence/AppConst.h"
#include "platform/core/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "screens/AudioManager.h"

namespace {
struct Sound : ::testing::Test {
    platform::HeadlessBackend backend;
    platform::Engine engine{backend, platform::EngineOptions{}};
    void SetUp() override { AppConst::ResetToDefaults(); }
    void TearDown() override { AppConst::Clear(); }
    AudioManager* Start() {
        AudioManager* a = AudioManager::Instance();
        engine.Step(1.0f / 60);  // Start applies the switches and starts the music
        return a;
    }
    int Plays(const char* clip) const { return backend.Recorder().PlayCount(clip); }
};
}  // namespace

TEST_F(Sound, AFreshInstallPlaysMusicAndEffectsAudibly) {
    AudioManager* a = Start();
    ASSERT_TRUE(a->bgMusic);
    EXPECT_EQ(Plays(AudioManager::kMusicClip), 1);
    EXPECT_TRUE(a->bgMusic->loop);
    EXPECT_FALSE(backend.Recorder().IsMuted(a->bgMusic->voice()));
    a->PlayBtnClickAudio();
    EXPECT_FALSE(backend.Recorder().IsMuted(a->btnClick->voice()));
}

TEST_F(Sound, SoundOffAtStartSilencesTheEffectsButNotTheMusic) {
    AppConst::SoundStatus = 0;
    AudioManager* a = Start();
    a->PlayBtnClickAudio();
    a->PlayTileClickAudio();
    a->PlayMergeAudio();
    EXPECT_TRUE(backend.Recorder().IsMuted(a->btnClick->voice()));
    EXPECT_TRUE(backend.Recorder().IsMuted(a->tileClick->voice()));
    EXPECT_TRUE(backend.Recorder().IsMuted(a->mergeSound->voice()));
    EXPECT_FALSE(backend.Recorder().IsMuted(a->bgMusic->voice()));
}

TEST_F(Sound, UnmutingTheMusicGoesOnWhereItWas) {
    AudioManager* a = Start();
    const platform::VoiceId voice = a->bgMusic->voice();
    a->MuteAllMusic(true);
    EXPECT_TRUE(backend.Recorder().IsMuted(voice));
    a->MuteAllMusic(false);
    EXPECT_EQ(a->bgMusic->voice(), voice);  // the same voice, not a restart
    EXPECT_FALSE(backend.Recorder().IsMuted(voice));
    EXPECT_EQ(Plays(AudioManager::kMusicClip), 1);
}
