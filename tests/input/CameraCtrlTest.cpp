// The camera fit: a portrait design of 720 x 1280 shown whole on screens of other shapes,
// at creation and again when the window changes shape.
#include "input/CameraCtrl.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/LogCapture.h"
#include "platform/data/TemplateStore.h"

using platform::Camera;
using platform::GameObject;
using platform::Vector2Int;

namespace {

constexpr float kAuthoredSize = 6.4f;

class CameraFit : public EngineFixture {
protected:
    Camera* camera = nullptr;

    // The order matters: the fit is made as CameraCtrl is added, so the screen size, the Camera
    // and its authored size must all be in place before that.
    CameraCtrl* MakeCamera(Vector2Int screen) {
        backend.SetScreenSize(screen);
        GameObject* go = GameObject::Create("Main Camera");
        camera = go->AddComponent<Camera>();
        camera->orthographicSize = kAuthoredSize;
        return go->AddComponent<CameraCtrl>();
    }
};

struct FitCase {
    std::string name;
    Vector2Int screen;
    float factor;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name when a test fails.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds the parameter to a fixture that already has its test base.
class ScreenShapes : public CameraFit, public ::testing::WithParamInterface<FitCase> {};

TEST_P(ScreenShapes, WidenTheViewOnlyForNarrowerScreens) {
    CameraCtrl* ctrl = MakeCamera(GetParam().screen);
    EXPECT_EQ(ctrl->GetCamera(), camera);
    EXPECT_FLOAT_EQ(camera->orthographicSize, kAuthoredSize * GetParam().factor);
    // The authored size is kept apart from the fitted one, as the base for later fits.
    EXPECT_FLOAT_EQ(ctrl->m_InitialSize, kAuthoredSize);
    // The fit is made once: running frames on the same screen leaves it as it is.
    StepFrames(3);
    EXPECT_FLOAT_EQ(camera->orthographicSize, kAuthoredSize * GetParam().factor);
}

// The names become test name suffixes, so they hold only letters. Only the tall phone is narrower
// than the design; the tablet's 2048 / 1536 = 1.333 is below 1.778, so its factor stays 1.
INSTANTIATE_TEST_SUITE_P(Camera, ScreenShapes,
                         ::testing::Values(FitCase{"TallPhone", {1080, 2340}, 1.21875f},
                                           FitCase{"SameShapeAsTheDesign", {1080, 1920}, 1},
                                           FitCase{"TheDesignItself", {720, 1280}, 1},
                                           FitCase{"WiderTablet", {1536, 2048}, 1},
                                           FitCase{"Landscape", {1920, 1080}, 1}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CameraFit, FollowsTheWindowWhenItChangesShape) {
    MakeCamera({1080, 1920});
    backend.SetScreenSize({1080, 2340});
    StepFrames(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, kAuthoredSize * 1.21875f);
    // Fits start from the authored size, so going back and forth does not compound.
    backend.SetScreenSize({1536, 2048});
    StepFrames(1);
    // Scaling the current size instead would leave 7.8 here, as this screen's factor is 1.
    EXPECT_FLOAT_EQ(camera->orthographicSize, kAuthoredSize);
    backend.SetScreenSize({1080, 2340});
    StepFrames(2);
    EXPECT_FLOAT_EQ(camera->orthographicSize, kAuthoredSize * 1.21875f);
}

TEST_F(CameraFit, AMinimisedWindowKeepsTheLastFit) {
    MakeCamera({1080, 2340});
    // A 0 x 0 screen has no shape to fit, so the size stays at 7.8.
    backend.SetScreenSize({0, 0});
    StepFrames(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, kAuthoredSize * 1.21875f);
    backend.SetScreenSize({1080, 2340});
    StepFrames(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, kAuthoredSize * 1.21875f);
}

TEST_F(CameraFit, AuthoredDesignSizeIsUsedAndBrokenOnesAreReported) {
    platform::LogCapture log;
    backend.SetScreenSize({1000, 1000});
    const platform::TemplateNode* node = engine.templates().LoadFromText("Prefabs/TestCamera", R"({
        "name": "Main Camera",
        "components": [{"type": "Camera", "orthographicSize": 5},
                       {"type": "CameraCtrl", "designWidth": 2000, "designHeight": -4}]})");
    ASSERT_NE(node, nullptr);
    GameObject* go = engine.templates().Instantiate(*node);
    auto* ctrl = go->GetComponent<CameraCtrl>();
    ASSERT_NE(ctrl, nullptr);
    EXPECT_EQ(ctrl->designWidth, 2000);
    // The negative height is replaced by the default 1280 while the valid width of 2000 is kept.
    // The factor is then 1 / (1280 / 2000) = 1.5625, and 5 becomes 7.8125.
    EXPECT_EQ(ctrl->designHeight, 1280);
    // 2000 x 1280 is wider than the square screen: widened by 1.5625.
    EXPECT_FLOAT_EQ(ctrl->GetCamera()->orthographicSize, 5 * 1.5625f);
    bool reported = false;
    for (const auto& line : log.Lines())
        reported |= line.error && line.text.find("designHeight") != std::string::npos;
    EXPECT_TRUE(reported);
}

TEST_F(CameraFit, WithoutACameraItReportsAndDoesNothing) {
    // Capturing starts before the component is added, so an error logged while adding it is caught
    // too.
    platform::LogCapture log;
    GameObject* go = GameObject::Create("NoCamera");
    CameraCtrl* ctrl = go->AddComponent<CameraCtrl>();
    StepFrames(2);
    EXPECT_EQ(ctrl->GetCamera(), nullptr);
    EXPECT_TRUE(log.HasError("[Camera] CameraCtrl on \"NoCamera\" has no Camera to fit"));
}

}  // namespace
