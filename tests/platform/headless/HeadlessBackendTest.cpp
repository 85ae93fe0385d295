/*
 * Exercises the backend that runs without a window or sound card, where the test itself supplies
 * input and time. Pushed events wait until the next poll, and Advance moves one clock that both
 * the wall time and the sound device follow. Addresses are kept in a list that can be read back,
 * and fonts still produce real glyphs although there is no renderer.
 */
#include "platform/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Builds an event from its kind and position, leaving the other fields at their defaults.
RawEvent Event(RawEvent::Kind kind, Vector2 position = {}) {
    RawEvent event;
    event.kind = kind;
    event.position = position;
    return event;
}

TEST(HeadlessBackendTest, PushedEventsArriveOnceInOrder) {
    HeadlessBackend backend;
    backend.Push(Event(RawEvent::Kind::MouseDown, {10, 20}));
    backend.Push(Event(RawEvent::Kind::MouseUp, {10, 21}));
    // PollEvents must replace the vector's contents, not append: with the stale Quit kept, the
    // size below would be 3.
    std::vector<RawEvent> events{Event(RawEvent::Kind::Quit)};  // left over from a frame before
    backend.PollEvents(events);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, RawEvent::Kind::MouseDown);
    EXPECT_EQ(events[1].position, (Vector2{10, 21}));
    // The first poll drained the queue, so a second one empties the vector again.
    backend.PollEvents(events);
    EXPECT_TRUE(events.empty());
}

TEST(HeadlessBackendTest, TimeMovesOnlyWhenAdvanced) {
    HeadlessBackend backend;
    EXPECT_EQ(backend.WallSeconds(), 0.0);
    backend.Advance(0.25);
    backend.Advance(-5);  // a clock never runs backwards
    EXPECT_DOUBLE_EQ(backend.WallSeconds(), 0.25);
}

TEST(HeadlessBackendTest, SoundFollowsTheSteppedClock) {
    HeadlessBackend backend;
    IAudioDevice& audio = backend.Audio();
    // 441 mono samples at 44100 Hz last 0.01 s, so the 0.02 s step below carries the clock past
    // the end of the clip.
    const VoiceId voice = audio.Play(audio.LoadClip("tap", std::vector<int16_t>(441, 0), 44100, 1), false, false);
    EXPECT_TRUE(audio.IsPlaying(voice));
    backend.Advance(0.02);
    EXPECT_FALSE(audio.IsPlaying(voice));
    EXPECT_EQ(backend.Recorder().PlayCount("tap"), 1);
}

TEST(HeadlessBackendTest, AddressesAreRecordedNotOpened) {
    HeadlessBackend backend;
    backend.OpenURL("https://example.org/a?b=c;d");
    ASSERT_EQ(backend.OpenedUrls().size(), 1u);
    EXPECT_EQ(backend.OpenedUrls()[0], "https://example.org/a?b=c;d");
}

TEST(HeadlessBackendTest, NothingIsDrawnAndTheScreenIsWhatItIsSetTo) {
    HeadlessBackend backend;
    // Callers have to accept a null renderer from this backend.
    EXPECT_EQ(backend.Renderer(), nullptr);
    EXPECT_EQ(backend.ScreenSize(), (Vector2Int{720, 1280}));
    backend.SetScreenSize({1080, 1920});
    EXPECT_EQ(backend.ScreenSize(), (Vector2Int{1080, 1920}));
    EXPECT_EQ(HeadlessBackend({300, 400}).ScreenSize(), (Vector2Int{300, 400}));
}

TEST(HeadlessBackendTest, TextIsMeasuredWithTheRealFonts) {
    HeadlessBackend backend;
    // A glyph with a non-empty image shows that text can be measured and rasterised even though
    // nothing is drawn.
    const std::optional<Glyph> glyph = backend.Fonts().RenderGlyph(U'W', 30, true);
    ASSERT_TRUE(glyph.has_value());
    EXPECT_FALSE(glyph->image.Empty());
    EXPECT_GT(backend.Fonts().LineHeight(30), 30);
}

}  // namespace
}  // namespace platform
