// Free-standing tweens driven by real frames: where they are along their ease, when they
// read their start, how they end (once, killed, or with their object) and which clock
// they follow.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

#include "EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Time.h"
#include "platform/core/Tween.h"
#include "platform/core/TweenManager.h"

using namespace platform;

namespace {

// Allows 1e-4 on each axis, because positions part way along an ease carry float rounding; several
// checks of a finished tween use EXPECT_EQ instead.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

struct Tweens : EngineFixture {
    // `at` goes into localPosition, so for a child it is relative to the parent, not a world
    // position.
    GameObject* MakeObject(Vector3 at = {}, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create("moved", parent);
        go->transform().localPosition = at;
        return go;
    }
};

}  // namespace

TEST_F(Tweens, MoveFollowsTheDefaultEaseAndEndsExactlyOnTarget) {
    GameObject* go = MakeObject({1, 1, 0});
    const Vector3 to{3, -1, 0};
    DOMove(go->transform(), to, 0.5f);
    StepFrames(15);  // half the time: OutQuad has come three quarters of the way
    // x is 1 + 2 * 0.75 = 2.5 and y is 1 - 2 * 0.75 = -0.5.
    ExpectNear(go->transform().position(), {2.5f, -0.5f, 0});
    StepFrames(14);
    // Frame 29 of 30 must still fall short: 1 - (1/30)^2 is about 0.9989, which puts x near 2.998.
    EXPECT_NE(go->transform().position(), to);
    StepFrame();
    EXPECT_EQ(go->transform().position(), to);
}

TEST_F(Tweens, WorldAndLocalMovesUnderAParent) {
    GameObject* parent = MakeObject({10, 0, 0});
    GameObject* a = MakeObject({}, parent);
    GameObject* b = MakeObject({}, parent);
    // The world move ends at x = 1 in spite of the parent's 10, so its local x is -9; the local
    // move ends at world x = 10 + 1 = 11.
    DOMove(a->transform(), {1, 2, 0}, 0.2f).SetEase(Ease::Linear);
    DOLocalMove(b->transform(), {1, 2, 0}, 0.2f).SetEase(Ease::Linear);
    StepSeconds(0.2);
    ExpectNear(a->transform().position(), {1, 2, 0});
    ExpectNear(b->transform().position(), {11, 2, 0});
    ExpectNear(b->transform().localPosition, {1, 2, 0});
}

TEST_F(Tweens, StartValueIsReadWhenTheTweenStartsAfterItsDelay) {
    GameObject* go = MakeObject({0, 0, 0});
    DOLocalMove(go->transform(), {4, 0, 0}, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    StepFrames(10);
    go->transform().localPosition = {2, 0, 0};  // moved by someone else during the delay
    // 20 frames use up the rest of the 30-frame delay and 15 cover half the move: 2 + (4 - 2) *
    // 0.5 = 3. A start read at creation would give 2.
    StepFrames(20 + 15);
    ExpectNear(go->transform().localPosition, {3, 0, 0});
}

TEST_F(Tweens, ScaleAndFloatTweens) {
    GameObject* go = MakeObject();
    std::vector<float> progress;
    DOScale(go->transform(), 2.0f, 0.5f).SetEase(Ease::Linear);
    DOFloat(0, 0.98f, 1, [&](float v) { progress.push_back(v); });
    StepFrames(15);
    ExpectNear(go->transform().localScale, {1.5f, 1.5f, 1.5f});
    StepFrames(45);
    EXPECT_EQ(go->transform().localScale, Vector3(2, 2, 2));
    // One setter call for each of the 60 frames, and none at creation. Index 29 is the 30th frame,
    // half the time, where the default ease stands at 0.75.
    ASSERT_EQ(progress.size(), 60u);
    EXPECT_NEAR(progress[29], 0.98f * 0.75f, 1e-4f);
    EXPECT_EQ(progress.back(), 0.98f);
}

TEST_F(Tweens, GenericTweenReadsThroughItsGetter) {
    float value = 10;
    To([&] { return value; }, [&](float v) { value = v; }, 20, 0.5f).SetEase(Ease::Linear);
    value = 16;  // read when the tween starts, on the next frame
    StepFrames(15);
    // 16 + (20 - 16) * 0.5 = 18; a start of 10 would give 15.
    EXPECT_NEAR(value, 18, 1e-4f);
}

TEST_F(Tweens, CompletionIsCalledOnceAndTheTweenIsThenInactive) {
    GameObject* go = MakeObject();
    int completed = 0;
    TweenHandle h = DOMove(go->transform(), {1, 0, 0}, 0.1f).OnComplete([&] { ++completed; });
    EXPECT_TRUE(h.IsActive());
    // 0.1 s takes 6 frames; the other 24 would reveal a second callback.
    StepFrames(30);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(engine.tweens().ActiveCount(), 0u);
}

TEST_F(Tweens, KilledTweenStopsWhereItIsWithoutItsCallback) {
    GameObject* go = MakeObject();
    bool completed = false;
    TweenHandle h = DOMove(go->transform(), {1, 0, 0}, 0.5f).OnComplete([&] { completed = true; });
    StepFrames(10);
    h.Kill();
    const Vector3 stopped = go->transform().position();
    // 10 + 40 frames run past the tween's 30, so one still alive would reach its target and call
    // back.
    StepFrames(40);
    EXPECT_EQ(go->transform().position(), stopped);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(Tweens, TweenDiesSilentlyWithItsObject) {
    GameObject* go = MakeObject();
    GameObject* watcher = MakeObject();
    int called = 0;
    TweenHandle move = DOMove(go->transform(), {1, 0, 0}, 0.5f).OnComplete([&] { ++called; });
    // The setter is a plain function, so the watcher is passed as the object whose life ends the
    // tween. The setter writes to go, which is destroyed too, so a late call would touch a dead
    // object.
    TweenHandle value = DOFloat(0, 1, 0.5f, [&](float) { go->transform().localScale = {}; }, Ref<Object>(watcher))
                            .OnComplete([&] { ++called; });
    StepFrames(5);
    GameObject::Destroy(go);
    GameObject::Destroy(watcher);
    StepFrames(60);  // the objects' memory has long gone by now
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(value.IsActive());
}

TEST_F(Tweens, UnscaledTweenIgnoresTheTimeScale) {
    GameObject* scaled = MakeObject();
    GameObject* unscaled = MakeObject();
    Time::SetTimeScale(0);
    DOMove(scaled->transform(), {1, 0, 0}, 0.5f);
    DOMove(unscaled->transform(), {1, 0, 0}, 0.5f).SetUpdate(true);
    // 30 frames are the whole 0.5 s on the unscaled clock and no time at all on the scaled one.
    StepFrames(30);
    EXPECT_EQ(scaled->transform().position(), Vector3(0, 0, 0));
    EXPECT_EQ(unscaled->transform().position(), Vector3(1, 0, 0));
}

TEST_F(Tweens, LaterTweenOnTheSameValueWins) {
    GameObject* go = MakeObject();
    DOMove(go->transform(), {5, 0, 0}, 1);
    DOMove(go->transform(), {-5, 0, 0}, 0.5f).SetEase(Ease::Linear);
    StepFrames(15);
    // The later one started where the earlier one had just put the object on frame 1.
    const float first = 5 * (1 - (59.0f / 60) * (59.0f / 60));
    // first is about 0.165, so halfway from there to -5 is about -2.417. Both tweens write x in a
    // frame, and the later one's value must be what remains.
    EXPECT_NEAR(go->transform().position().x, first + (-5 - first) * 0.5f, 1e-4f);
    StepFrames(16);  // the later one has ended; the earlier one, still running, sets it again
    const float t = 31.0f / 60;
    // 31 of the earlier tween's 60 frames have passed: 5 * (1 - (29/60)^2) is about 3.83.
    EXPECT_NEAR(go->transform().position().x, 5 * (1 - (1 - t) * (1 - t)), 1e-4f);
}

TEST_F(Tweens, TweenMadeDuringAFrameStartsOnTheNext) {
    GameObject* go = MakeObject();
    StepFrame();
    DOMove(go->transform(), {1, 0, 0}, 0.5f).SetEase(Ease::Linear);
    // Had this tick counted, x would already be 1/30.
    engine.tweens().Tick(kFrame, kFrame);  // the same frame's tween step moves nothing yet
    EXPECT_EQ(go->transform().position(), Vector3(0, 0, 0));
    StepFrames(30);
    EXPECT_EQ(go->transform().position(), Vector3(1, 0, 0));
}

TEST_F(Tweens, ThrowingSetterIsLoggedAndEndsTheTween) {
    LogCapture capture;
    int completed = 0;
    TweenHandle h = DOFloat(0, 1, 0.5f, [](float) { throw std::runtime_error("no bar"); }).OnComplete([&] {
        ++completed;
    });
    // Runs past the tween's 30 frames, so a completion call at its normal end would show too.
    StepFrames(40);
    EXPECT_TRUE(capture.HasError("tween: no bar"));
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(completed, 0);
}

TEST_F(Tweens, BadTimesFromDataEndOnTheNextFrame) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<float> values;
    // Ordered comparisons with NaN are false, so a bare elapsed >= duration test would never end
    // this tween. NaN and negative times must act as zero: each setter gets one call, with the end
    // value 1.
    DOFloat(0, 1, nan, [&](float v) { values.push_back(v); });
    DOFloat(0, 1, -3, [&](float v) { values.push_back(v); }).SetDelay(nan);
    Sequence().Insert(nan, DOFloat(0, 1, 0, [&](float v) { values.push_back(v); })).SetDelay(-1);
    StepFrame();
    EXPECT_EQ(values, (std::vector<float>{1, 1, 1}));
    EXPECT_EQ(engine.tweens().ActiveCount(), 0u);
}
