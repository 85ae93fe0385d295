// The spinner turns by its speed every frame while shown, and stands still while hidden.
#include "widgets/UIRotation.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/TemplateStore.h"
#include "platform/ui/UiFixture.h"

using namespace platform;

using Spinner = tilestack_test::UiFixture;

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
