// Sequences: tweens placed at start times on one timeline, each starting where the timeline
// first reaches it; one ease and one clock for the whole; ends and deaths as one tween.
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Time.h"
#include "platform/core/Tween.h"

using namespace platform;

namespace {

// Allows for the rounding that builds up when a time is reached in many small frames.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The share is the eased progress, not the elapsed time: 0 gives the start and 1 the end.
Vector3 Along(Vector3 from, Vector3 to, float share) { return from + (to - from) * share; }

// The base class is constructed before this member, so the fixture's setup in its constructor is
// done when the object is created.
struct Sequences : EngineFixture {
    GameObject* go = GameObject::Create("pointer");
};

}  // namespace

TEST_F(Sequences, PointerShuttleOfSixInsertedMoves) {
    const Vector3 home{1.4f, 0.7f, 0};  // the tile plus the pointer's offset
    const Vector3 slot{-2, -4, 0};
    go->transform().SetPosition(home);
    SequenceHandle s = Sequence();
    // Moves start at 0, 0.5 and so on up to 2.5, alternating slot and home, so the sixth ends at
    // home at 3.0 seconds. Only targets are given; a start read at creation would be home for each
    // of them.
    for (int i = 0; i < 6; ++i) s.Insert(0.5f * i, DOMove(go->transform(), i % 2 == 0 ? slot : home, 0.5f));
    EXPECT_FLOAT_EQ(s.Duration(), 3.0f);

    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, which is the share used below.
    StepSeconds(0.25);  // OutQuad at half of the first move
    ExpectNear(go->transform().position(), Along(home, slot, 0.75f));
    StepSeconds(0.5);  // half of the second, which starts where the first ended
    ExpectNear(go->transform().position(), Along(slot, home, 0.75f));
    StepSeconds(2.25);
    EXPECT_EQ(go->transform().position(), home);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Sequences, SquashAndSpringBackOnUnscaledTime) {
    // At 0.005 seconds a frame, the two 0.075 steps take 15 frames each and the 0.1 step takes 20.
    const float dt = 1.0f / 200;  // the steps' ends fall on whole frames
    int completed = 0;
    // With the scale at 0, scaled time stands still, so the sequence moves only because
    // SetUpdate(true) puts it on unscaled time.
    Time::SetTimeScale(0);
    Sequence()
        .Append(DOScale(go->transform(), Vector3(1.14f, 0.86f, 1), 0.075f))
        .Append(DOScale(go->transform(), Vector3(0.86f, 1.14f, 1), 0.075f))
        .Append(DOScale(go->transform(), Vector3(1, 1, 1), 0.1f))
        .SetUpdate(true)
        .OnComplete([&] { ++completed; });
    StepFrames(15, dt);
    ExpectNear(go->transform().localScale, {1.14f, 0.86f, 1});
    StepFrames(15, dt);
    ExpectNear(go->transform().localScale, {0.86f, 1.14f, 1});
    // After 49 of the 50 frames nothing may have completed; the next frame lands exactly on the
    // final scale. The frames after that show the callback runs once only.
    StepFrames(19, dt);
    EXPECT_EQ(completed, 0);
    StepFrame(dt);
    EXPECT_EQ(go->transform().localScale, Vector3(1, 1, 1));
    StepFrames(20, dt);
    EXPECT_EQ(completed, 1);
}

TEST_F(Sequences, EaseAppliesToTheWholeTimeline) {
    std::vector<float> values;
    // The inner tween is linear from 0 to 1 over one second, so the values it reports are the
    // sequence's own eased progress.
    Sequence().Append(DOFloat(0, 1, 1, [&](float v) { values.push_back(v); }).SetEase(Ease::Linear)).SetEase(
        Ease::InOutBounce);
    StepFrames(60);
    ASSERT_EQ(values.size(), 60u);
    // The first value comes after one frame, so frame n is at index n - 1.
    for (int frame : {6, 15, 30, 42, 54})
        EXPECT_NEAR(values[frame - 1], Evaluate(Ease::InOutBounce, frame / 60.0f), 1e-4f) << frame;
    EXPECT_EQ(values.back(), 1.0f);
}

TEST_F(Sequences, TweenInsideKeepsItsOwnEase) {
    Sequence().Append(DOLocalMove(go->transform(), {4, 0, 0}, 1));
    StepFrames(30);
    // Half time gives 0.75 under OutQuad, and 4 * 0.75 = 3.
    ExpectNear(go->transform().localPosition, {3, 0, 0});  // OutQuad of the tween, Linear timeline
}

TEST_F(Sequences, IntervalsAndDelaysMoveWhatFollows) {
    int completed = 0;
    // The first move runs to 0.5, the interval to 1.0, the second move's delay to 1.5 and the move
    // itself to 2.0, so a tween's delay counts towards the total length.
    SequenceHandle s = Sequence()
                           .Append(DOLocalMove(go->transform(), {1, 0, 0}, 0.5f))
                           .AppendInterval(0.5f)
                           .Append(DOLocalMove(go->transform(), {2, 0, 0}, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear))
                           .OnComplete([&] { ++completed; });
    EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
    StepSeconds(1.5);
    ExpectNear(go->transform().localPosition, {1, 0, 0});
    // At 1.75 seconds the second move is half done, linearly from 1 to 2.
    StepSeconds(0.25);
    ExpectNear(go->transform().localPosition, {1.5f, 0, 0});
    StepSeconds(0.25);
    EXPECT_EQ(completed, 1);
}

TEST_F(Sequences, JoinPlaysWithTheLastAppended) {
    GameObject* other = GameObject::Create("other");
    Sequence()
        .Append(DOLocalMove(go->transform(), {1, 0, 0}, 0.5f))
        .Append(DOLocalMove(go->transform(), {2, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .Join(DOScale(other->transform(), 3.0f, 0.5f).SetEase(Ease::Linear));
    // The joined scale starts with the second move at 0.5, not after it at 1.0. At 0.75 both are
    // half done: 1 to 2 gives 1.5, and 1 to 3 gives 2.
    StepSeconds(0.75);
    ExpectNear(go->transform().localPosition, {1.5f, 0, 0});
    ExpectNear(other->transform().localScale, {2, 2, 2});
}

TEST_F(Sequences, SequenceDiesWithAnObjectItMoves) {
    int completed = 0;
    SequenceHandle s = Sequence()
                           .Append(DOMove(go->transform(), {1, 0, 0}, 0.5f))
                           .Append(DOMove(go->transform(), {0, 1, 0}, 0.5f))
                           .OnComplete([&] { ++completed; });
    StepFrames(10);
    // The object goes while the first move is running. The 90 frames after it outlast the
    // one-second timeline, so a sequence that carried on would have completed.
    GameObject::Destroy(go);
    StepFrames(90);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Sequences, PlacedTweenIsDrivenOnlyByItsSequence) {
    TweenHandle move = DOLocalMove(go->transform(), {1, 0, 0}, 0.5f).SetEase(Ease::Linear);
    // Once placed, the tween no longer runs by itself: alone it would have finished at 0.5
    // seconds, but here it only starts then.
    SequenceHandle s = Sequence().AppendInterval(0.5f).Append(move);
    StepSeconds(0.5);
    EXPECT_EQ(go->transform().localPosition, Vector3(0, 0, 0));
    // A placed tween counts as active while it waits for its turn.
    EXPECT_TRUE(move.IsActive());
    StepSeconds(0.5);
    EXPECT_EQ(go->transform().localPosition, Vector3(1, 0, 0));
    EXPECT_FALSE(move.IsActive());

    LogCapture capture;
    Sequence().Append(move);  // ended: refused
    EXPECT_TRUE(capture.HasPrefix("tween sequence:"));
}

TEST_F(Sequences, KillingTheSequenceEndsEverythingInIt) {
    // Both callbacks raise the same counter, so zero at the end means neither ran.
    int completed = 0;
    TweenHandle move = DOLocalMove(go->transform(), {1, 0, 0}, 0.5f).OnComplete([&] { ++completed; });
    SequenceHandle s = Sequence().Append(move).OnComplete([&] { ++completed; });
    StepFrames(5);
    s.Kill();
    // Kill leaves the object where it stopped: it does not jump to the end, and the 60 frames that
    // follow must not move it.
    const Vector3 stopped = go->transform().localPosition;
    StepFrames(60);
    EXPECT_EQ(go->transform().localPosition, stopped);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(completed, 0);
}
