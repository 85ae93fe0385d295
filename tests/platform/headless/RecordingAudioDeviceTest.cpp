/*
 * Checks an audio device that writes its calls into a list and ends voices by a clock the test
 * moves with Advance, so no real time has to pass. The fixture loads two clips before each test,
 * and their entries therefore come first in the list. Tests then start voices from those clips and
 * ask about them through the ids Play returned.
 */
#include "platform/headless/RecordingAudioDevice.h"

#include <gtest/gtest.h>

#include "platform/core/LogCapture.h"

namespace platform {
namespace {

using Entry = RecordingAudioDevice::Entry;

bool Same(const Entry& a, const Entry& b) {
    return a.clip == b.clip && a.action == b.action && a.loop == b.loop && a.muted == b.muted;
}

class RecordingAudioDeviceTest : public testing::Test {
protected:
    // Must be declared before click and music, whose initialisers call LoadClip on it.
    RecordingAudioDevice audio;
    SoundId click = audio.LoadClip("click", std::vector<int16_t>(4410, 0), 44100, 1);  // 0.1 s
    // The samples of both channels are counted together: 88200 / 2 / 44100 = 1 s.
    SoundId music = audio.LoadClip("music", std::vector<int16_t>(88200, 0), 44100, 2);  // 1 s
};

TEST_F(RecordingAudioDeviceTest, EveryCallIsWrittenDownInOrder) {
    const VoiceId voice = audio.Play(music, true, false);
    audio.SetMuted(voice, true);
    audio.Stop(voice);
    // SetMuted and Stop carry the voice's loop flag from Play, and Stop also the muted state set
    // just before it.
    const std::vector<Entry> want{{"click", "LoadClip", false, false}, {"music", "LoadClip", false, false},
                                  {"music", "Play", true, false},      {"music", "SetMuted", true, true},
                                  {"music", "Stop", true, true}};
    ASSERT_EQ(audio.Entries().size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_TRUE(Same(audio.Entries()[i], want[i])) << "entry " << i;
}

TEST_F(RecordingAudioDeviceTest, AOneShotEndsWhenTheClockPassesItsLength) {
    const VoiceId voice = audio.Play(click, false, false);
    audio.Advance(0.05);
    EXPECT_TRUE(audio.IsPlaying(voice));
    // 0.05 + 0.06 = 0.11 s, just past the clip's 0.1 s.
    audio.Advance(0.06);
    EXPECT_FALSE(audio.IsPlaying(voice));
}

TEST_F(RecordingAudioDeviceTest, AMutedLoopGoesOnUntilStopped) {
    const VoiceId voice = audio.Play(music, true, true);
    // A hundred times the clip's length, so a voice that did not loop would have ended.
    audio.Advance(100);
    EXPECT_TRUE(audio.IsPlaying(voice));
    EXPECT_TRUE(audio.IsMuted(voice));
    audio.SetMuted(voice, false);
    EXPECT_FALSE(audio.IsMuted(voice));
    EXPECT_EQ(audio.PlayingVoices(), std::vector<VoiceId>{voice});
    audio.Stop(voice);
    EXPECT_TRUE(audio.PlayingVoices().empty());
}

TEST_F(RecordingAudioDeviceTest, VoicesAreNeverReusedSoAnOldOneChangesNothing) {
    const VoiceId old = audio.Play(click, false, false);
    // Ends the first click, so its id would be free if ids were handed out again.
    audio.Advance(1);
    const VoiceId current = audio.Play(click, false, false);
    EXPECT_NE(old, current);
    audio.SetMuted(old, true);
    audio.Stop(old);
    EXPECT_TRUE(audio.IsPlaying(current));
    EXPECT_FALSE(audio.IsMuted(current));
    EXPECT_EQ(audio.PlayCount("click"), 2);
    EXPECT_EQ(audio.ClipOf(current), "click");
    EXPECT_EQ(audio.ClipOf(12345), "");
}

TEST_F(RecordingAudioDeviceTest, BadClipsAreRefusedLikeOnTheRealDevice) {
    LogCapture log;
    // 0 is the id of a refused clip, and playing it gives voice -1.
    EXPECT_EQ(audio.LoadClip("bad", {}, 44100, 1), 0u);
    EXPECT_TRUE(log.HasPrefix("sound bad cannot be loaded"));
    EXPECT_EQ(audio.Play(0, false, false), -1);
}

}  // namespace
}  // namespace platform
