// The spinner turns by its speed (degrees per frame at 60 Hz) scaled by the frame time
// while shown, and stands still while hidden.
#include "widgets/UIRotation.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/data/TemplateStore.h"
#include "platform/ui/UiFixture.h"

using namespace platform;

using Spinner = tilestack_test::UiFixture;

namespace {
void CollectSpeeds(const TemplateNode& node, std::vector<float>& out) {
    for (const TemplateNode::ComponentSpec& c : node.components)
        if (c.type == "UIRotation") out.push_back(c.fields.GetFloat("rotationSpeed", 0));
    for (const TemplateNode& child : node.children) CollectSpeeds(child, out);
}
}  // namespace

TEST_F(Spinner, TurnsPerFrameWhileShownAndStopsWhenHidden) {
    engine.templates().LoadFromText("Prefabs/Rays", R"({"name": "rays",
        "components": [{"type": "UIRotation", "rotationSpeed": 2}]})");
    GameObject* rays = engine.templates().Instantiate(*engine.templates().Load("Prefabs/Rays"), canvas);
    auto* spinner = rays->GetComponent<UIRotation>();
    EXPECT_TRUE(spinner->isRotation);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_NEAR(rays->transform().localRotation, 120, 1e-3f) << "one second at 60 frames";
    rays->SetActive(false);
    EXPECT_FALSE(spinner->isRotation);
    for (int i = 0; i < 30; ++i) Frame();
    rays->SetActive(true);
    EXPECT_NEAR(rays->transform().localRotation, 120, 1e-3f);
    for (int i = 0; i < 150; ++i) Frame();
    EXPECT_NEAR(rays->transform().localRotation, 60, 1e-3f) << "420 degrees: one turn and 60";
}

// The same authored speed turns the same angle in a second at any frame rate, and the
// game's light rays turn calmly (a 16-ray picture repeats every 22.5 degrees: much faster
// than 40 degrees a second it flickers or seems to run backwards).
TEST_F(Spinner, TurnsAlikeAtEveryFrameRateAndTheAuthoredRaysAreCalm) {
    for (float fps : {30.0f, 60.0f, 125.0f, 144.0f}) {
        GameObject* go = Box("spinner", canvas, {0, 0}, {10, 10});
        auto* spinner = go->AddComponent<UIRotation>();
        spinner->rotationSpeed = 0.5f;
        Frame();  // starts it
        const float before = go->transform().localRotation;
        for (int i = 0; i < static_cast<int>(fps); ++i) engine.Step(1.0f / fps);
        EXPECT_NEAR(go->transform().localRotation - before, 30, 0.01f) << fps << " fps";
        GameObject::Destroy(go);
    }
    // The authored spinners, read from the windows' templates.
    engine.templates().SetRoot(TILESTACK_SOURCE_ASSETS);
    for (const char* window : {"SettleGameView", "FirstLoginRewardView"}) {
        const TemplateNode* node = engine.templates().Load(std::string("Prefabs/Windows/") + window);
        ASSERT_NE(node, nullptr) << window;
        std::vector<float> speeds;
        CollectSpeeds(*node, speeds);
        ASSERT_FALSE(speeds.empty()) << window;
        for (float speed : speeds) {
            const float perSecond = speed * UIRotation::kAuthoredFramesPerSecond;
            EXPECT_GE(perSecond, 20) << window;
            EXPECT_LE(perSecond, 40) << window;
        }
    }
}
