// A small UI drawn for real by the SDL backend (dummy video driver, software renderer):
// a panel, a text with a colour tag, a button with a picture and a clipped list. The frame
// is saved as /tmp/tilestack-ui-draw.png for a person to look at.
#include <gtest/gtest.h>

#include "platform/ui/SdlDrawHelpers.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/pictures/PngFile.h"
#include "platform/pictures/SpriteStore.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"

using namespace platform;
using sdl_draw::Box;
using sdl_draw::CountIn;
using sdl_draw::DummyWindow;

namespace {

Text* Label(GameObject* parent, const std::string& value, int size, Vector2 at, Vector2 rect) {
    Text* t = Box("label", parent, at, rect)->AddComponent<Text>();
    t->SetText(value);
    t->fontSize = size;
    t->alignment = TextAnchor::MiddleCenter;
    return t;
}

Image Solid(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = image.At(x, y);
            p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
        }
    return image;
}

bool Reddish(const uint8_t* p) { return p[0] > 180 && p[1] < 120 && p[2] < 120; }
bool Whitish(const uint8_t* p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; }
bool Greenish(const uint8_t* p) { return p[1] > 150 && p[0] < 100 && p[2] < 120; }

}  // namespace

TEST(UiSdlDraw, PanelTextAndButtonReachTheScreen) {
    SdlBackend backend(DummyWindow());
    Engine engine(backend, EngineOptions{});
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();

    UIImage* panel = Box("panel", canvas, {0, 100}, {600, 760})->AddComponent<UIImage>();
    panel->color = {0.15f, 0.2f, 0.35f, 1};
    Label(&panel->gameObject(), "Level <color=#FF4040>12</color> ready", 56, {0, 250}, {560, 90});

    engine.sprites().Register("test/button", Solid(64, 32, 40, 190, 90));
    GameObject* buttonObject = Box("button", &panel->gameObject(), {0, 0}, {300, 110});
    buttonObject->AddComponent<UIImage>()->SetSprite("test/button");
    buttonObject->AddComponent<Button>();
    Label(buttonObject, "PLAY", 48, {0, 0}, {300, 110});
    // An emoji the UI font lacks comes from the colour emoji font, in its own colours.
    Label(&panel->gameObject(), "\xF0\x9F\x8E\x89", 64, {0, -300}, {120, 120});

    // A list viewport 200 wide; its row is 400 wide and must be cut at the viewport.
    GameObject* list = Box("list", &panel->gameObject(), {0, -200}, {200, 100});
    list->AddComponent<GridView>();
    UIImage* row = Box("row", list, {0, 0}, {400, 60})->AddComponent<UIImage>();
    row->color = {0.9f, 0.2f, 0.2f, 1};

    engine.Step(1.0f / 60);
    Image frame;
    ASSERT_TRUE(engine.Screenshot(frame) || (engine.Render(), engine.Screenshot(frame)));
    std::string error;
    ASSERT_TRUE(SavePng(frame, "/tmp/tilestack-ui-draw.png", &error)) << error;

    // Design points of the panel, as drawn (the panel's centre is at y 100).
    const Vector2 title{0, 350}, button{0, 100}, list_{0, -100};
    EXPECT_GT(CountIn(frame, title, {560, 90}, Reddish), 40) << "the tagged number is red";
    EXPECT_GT(CountIn(frame, title, {560, 90}, Whitish), 80) << "the rest of the title is white";
    EXPECT_GT(CountIn(frame, button, {300, 110}, Greenish), 5000) << "the button picture";
    EXPECT_GT(CountIn(frame, button, {300, 110}, Whitish), 40) << "its label";
    EXPECT_GT(CountIn(frame, list_, {200, 60}, Reddish), 2000) << "the row inside the viewport";
    EXPECT_EQ(CountIn(frame, {-150, -100}, {90, 50}, Reddish), 0) << "the row is clipped at the viewport";
    EXPECT_EQ(CountIn(frame, {150, -100}, {90, 50}, Reddish), 0);
    const auto colourful = [](const uint8_t* p) {
        return std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 80 && !(p[2] > 70 && p[2] < 110 && p[0] < 60);
    };
    EXPECT_GT(CountIn(frame, {0, -200}, {120, 120}, colourful), 200) << "the emoji in colour";
    const auto panelBlue = [](const uint8_t* p) { return p[2] > 70 && p[2] < 110 && p[0] < 60; };
    EXPECT_GT(CountIn(frame, {-250, -200}, {40, 40}, panelBlue), 300) << "the panel itself";
}
