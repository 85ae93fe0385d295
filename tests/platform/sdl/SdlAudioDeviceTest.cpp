/*
 * Runs one set of sound tests twice, with SDL's dummy driver and with a driver name SDL does not
 * have, and expects the same answers from a working device and a silent one. The driver is picked
 * through an environment variable, so it has to be set before the device is constructed. Tests
 * load 16-bit clips, start voices from the returned sound ids, then query, mute or stop them by
 * voice id. A failed load gives 0 and a failed Play gives -1.
 */
#include "platform/sdl/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/LogCapture.h"

namespace platform {
namespace {

// The same behaviour is owed with SDL's dummy sound card and with no sound at all.
struct AudioCase {
    const char* driver;
    bool silent;
};

class SdlAudioDeviceTest : public testing::TestWithParam<AudioCase> {
protected:
    static bool UseDriver(const char* driver) {
        // The 1 lets setenv replace an existing value; both cases may run in one process, and the
        // second needs its own driver.
        setenv("SDL_AUDIODRIVER", driver, 1);
        return true;
    }

    // The argument counts vector entries, so Tone(2000) used as a stereo clip holds 1000 samples
    // per channel.
    std::vector<int16_t> Tone(size_t frames) const { return std::vector<int16_t>(frames, 2000); }

    LogCapture log;  // the silent device says why it is silent
    // Members are initialised in declaration order: the log is already capturing, and the variable
    // is set before audio is constructed. Below audio, this line would come too late to choose the
    // driver.
    bool driverSet = UseDriver(GetParam().driver);
    SdlAudioDevice audio;
};

TEST_P(SdlAudioDeviceTest, OpensTheDeviceOrFallsBackToSilence) {
    EXPECT_EQ(audio.IsSilent(), GetParam().silent);
    EXPECT_EQ(log.HasPrefix("no audio"), GetParam().silent);
}

TEST_P(SdlAudioDeviceTest, AMutedLoopKeepsPlaying) {
    const SoundId music = audio.LoadClip("music", Tone(44100), 44100, 1);
    ASSERT_NE(music, 0u);
    // The clip lasts one second (44100 samples at 44100 Hz); looping keeps the voice from ending
    // by itself during the checks.
    const VoiceId voice = audio.Play(music, true, false);
    ASSERT_GE(voice, 0);
    EXPECT_TRUE(audio.IsPlaying(voice));
    EXPECT_FALSE(audio.IsMuted(voice));
    audio.SetMuted(voice, true);
    EXPECT_TRUE(audio.IsMuted(voice));
    EXPECT_TRUE(audio.IsPlaying(voice));
    audio.SetMuted(voice, false);
    EXPECT_FALSE(audio.IsMuted(voice));
    audio.Stop(voice);
    EXPECT_FALSE(audio.IsPlaying(voice));
}

TEST_P(SdlAudioDeviceTest, AVoiceStartedMutedIsMutedFromTheStart) {
    const SoundId music = audio.LoadClip("music", Tone(44100), 44100, 1);
    const VoiceId voice = audio.Play(music, true, true);
    EXPECT_TRUE(audio.IsMuted(voice));
    EXPECT_TRUE(audio.IsPlaying(voice));
}

TEST_P(SdlAudioDeviceTest, AnOldVoiceCannotTouchTheSoundNowOnItsChannel) {
    const SoundId first = audio.LoadClip("first", Tone(44100), 44100, 1);
    const SoundId second = audio.LoadClip("second", Tone(44100), 44100, 1);
    const VoiceId stale = audio.Play(first, true, false);
    audio.Stop(stale);
    const VoiceId current = audio.Play(second, true, false);  // takes the channel just freed
    ASSERT_GE(current, 0);
    // A freed channel comes back under a new voice id, so the stale id held by a caller no longer
    // matches it.
    EXPECT_NE(current, stale);
    audio.SetMuted(stale, true);
    EXPECT_FALSE(audio.IsMuted(current));
    audio.Stop(stale);
    EXPECT_TRUE(audio.IsPlaying(current));
    EXPECT_FALSE(audio.IsPlaying(stale));
}

TEST_P(SdlAudioDeviceTest, StereoAndOtherRatesAreAccepted) {
    EXPECT_NE(audio.LoadClip("stereo", Tone(2000), 44100, 2), 0u);
    EXPECT_NE(audio.LoadClip("slow", Tone(2000), 22050, 1), 0u);
}

TEST_P(SdlAudioDeviceTest, BadClipsAndUnknownVoicesAreHarmless) {
    EXPECT_EQ(audio.LoadClip("three", Tone(300), 44100, 3), 0u);
    EXPECT_EQ(audio.LoadClip("empty", {}, 44100, 1), 0u);
    EXPECT_EQ(audio.LoadClip("norate", Tone(300), 0, 1), 0u);
    EXPECT_TRUE(log.HasPrefix("sound three cannot be loaded"));
    // 0 is the failed-load id, and 99 was never handed out because the loads above all failed.
    EXPECT_EQ(audio.Play(0, false, false), -1);
    EXPECT_EQ(audio.Play(99, false, false), -1);
    for (const VoiceId voice : {-1, 0, 12345, 1 << 30}) {
        audio.Stop(voice);
        audio.SetMuted(voice, true);
        EXPECT_FALSE(audio.IsPlaying(voice));
    }
}

INSTANTIATE_TEST_SUITE_P(Drivers, SdlAudioDeviceTest,
                         testing::Values(AudioCase{"dummy", false}, AudioCase{"tilestack-no-such-driver", true}),
                         [](const testing::TestParamInfo<AudioCase>& info) {
                             // GoogleTest allows only letters, digits and underscores here, so the
                             // driver name with its hyphens cannot serve as the suffix.
                             return info.param.silent ? std::string("Silent") : std::string("Dummy");
                         });

}  // namespace
}  // namespace platform
