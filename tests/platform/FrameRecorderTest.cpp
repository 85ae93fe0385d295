// A frame is drawn and presented only when its picture changed or the window had events:
// a tween running draws every frame, a routine waiting or nothing at all draws nothing
// after the first frame, and a press draws at once.
#include "platform/core/FrameRecorder.h"

#include <gtest/gtest.h>

#include "platform/core/Camera.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/pictures/RenderSystem.h"
#include "platform/core/Routine.h"
#include "platform/core/Tween.h"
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

class DrawingBackend : public HeadlessBackend {
public:
    IRenderer* Renderer() override { return &counter; }
    PresentCounter counter;
};

class RestingRunner : public Component {
    TS_COMPONENT(RestingRunner)
};

Routine WaitLong() { co_await WaitForSeconds(100.0f); }

class FramePacing : public ::testing::Test {
protected:
    DrawingBackend backend;
    Engine engine{backend, EngineOptions{}};
    Camera* camera = nullptr;

    void SetUp() override {
        camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        engine.Step(1.0f / 60);  // the first frame is always drawn
    }
    // How many of `frames` frames were presented.
    int Presents(int frames) {
        const int before = backend.counter.presents;
        for (int i = 0; i < frames; ++i) engine.Step(1.0f / 60);
        return backend.counter.presents - before;
    }
};

}  // namespace

TEST_F(FramePacing, NothingChangingDrawsNothing) {
    EXPECT_EQ(Presents(10), 0);
    EXPECT_FALSE(engine.rendering().lastFrameDrawn);
}

TEST_F(FramePacing, ARoutineWaitingDrawsNothing) {
    StartCoroutine(*GameObject::Create("runner")->AddComponent<RestingRunner>(), WaitLong());
    EXPECT_EQ(Presents(10), 0);
}

TEST_F(FramePacing, ATweenRunningDrawsEveryFrameUntilItEnds) {
    DOFloat(0, 1, 0.5f, [this](float v) { camera->backgroundColor.r = v; });
    EXPECT_EQ(Presents(10), 10);
    EXPECT_TRUE(engine.rendering().lastFrameDrawn);
    Presents(30);  // past its end
    EXPECT_EQ(Presents(10), 0);
}

TEST_F(FramePacing, APressDrawsAtOnceAndAForcedRenderAlwaysDraws) {
    Presents(5);
    RawEvent press;
    press.kind = RawEvent::Kind::MouseDown;
    press.button = 1;
    engine.Inject(press);
    EXPECT_EQ(Presents(1), 1);
    EXPECT_EQ(Presents(3), 0);
    engine.Render();  // screenshots and benchmarks draw whatever the picture is
    EXPECT_EQ(backend.counter.presents, 3);
}
