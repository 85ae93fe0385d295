// A window's frame loop at rest sleeps until an event or the next thing due instead of
// looking at the picture again and again, and what is due still comes on time: a routine
// waiting two seconds fires at two seconds while nothing else happens, and a press during
// a long rest is answered at once. The backend here keeps a clock of its own that only its
// waits move on, so the test sees every wait the loop asks for.
#include "platform/core/FramePacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "platform/core/Camera.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/headless/HeadlessBackend.h"

using namespace platform;

namespace {

class PresentCounter : public IRenderer {
public:
    int presents = 0;
    TextureId CreateTexture(const Image&) override { return ++lastTexture_; }
    void UpdateTexture(TextureId, const Image&) override {}
    void DestroyTexture(TextureId) override {}
    void BeginFrame(Color) override {}
    void Draw(const DrawQuad&) override {}
    void FillRect(Rect, Color) override {}
    void SetClip(Rect) override {}
    void EndFrame() override { ++presents; }
    bool ReadPixels(Image&) override { return false; }
    Vector2Int OutputSize() const override { return {720, 1280}; }

private:
    TextureId lastTexture_ = 0;
};

// Waits move the clock on, up to the moment a pending press arrives.
class SleepingBackend : public HeadlessBackend {
public:
    IRenderer* Renderer() override { return &counter; }
    void WaitForEvents(double seconds) override {
        ++waits;
        if (pressAt && *pressAt <= WallSeconds() + seconds) {
            Advance(std::max(0.0, *pressAt - WallSeconds()));
            RawEvent press;
            press.kind = RawEvent::Kind::MouseDown;
            press.button = 1;
            Push(press);
            pressAt.reset();
            return;
        }
        Advance(seconds);
    }
    PresentCounter counter;
    std::optional<double> pressAt;
    int waits = 0;
};

class PacedRunner : public Component {
    TS_COMPONENT(PacedRunner)
};

Routine FireAfter(double seconds, SleepingBackend* backend, double* firedAt) {
    co_await WaitForSeconds(static_cast<float>(seconds));
    *firedAt = backend->WallSeconds();
}

class Pacing : public ::testing::Test {
protected:
    SleepingBackend backend;
    Engine engine{backend, EngineOptions{}};
    FramePacer pacer{engine};
    int frames = 0;

    void SetUp() override { GameObject::Create("Main Camera")->AddComponent<Camera>(); }
    // Runs frames at the frame loop's pace until `done` after a frame or `limit` seconds.
    template <class Done>
    void RunUntil(Done done, double limit) {
        for (;;) {
            engine.Step(pacer.NextDelta());
            ++frames;
            if (done() || backend.WallSeconds() >= limit) return;
            pacer.Rest();
        }
    }
};

}  // namespace

TEST_F(Pacing, ARoutineWaitingTwoSecondsFiresAtTwoSecondsWhileTheLoopRests) {
    double firedAt = -1;
    StartCoroutine(*GameObject::Create("runner")->AddComponent<PacedRunner>(), FireAfter(2.0, &backend, &firedAt));
    RunUntil([&] { return firedAt >= 0; }, 10);
    EXPECT_GE(firedAt, 2.0 - 1e-4);  // the game clock sums float steps
    EXPECT_LE(firedAt, 2.0 + 1.0 / 60);
    // Half a second of busy frames, then a few long rests; looking 20 times a second
    // would have taken over 60 frames.
    EXPECT_LE(frames, FramePacer::kFramesBeforeRest + 8) << "frames before the routine fired";
}

TEST_F(Pacing, NothingDueRestsUntilAPressWhichIsAnsweredAtOnce) {
    RunUntil([] { return false; }, 1.0);  // past the busy half second
    const int restingFrom = frames;
    const int presentsBefore = backend.counter.presents;
    backend.pressAt = 3.3;
    RunUntil([&] { return backend.counter.presents > presentsBefore; }, 10);
    EXPECT_NEAR(backend.WallSeconds(), 3.3, 1e-6) << "the press's frame came at once";
    EXPECT_LE(frames - restingFrom, 4) << "a rest with nothing due looks up once a second at most";
}
