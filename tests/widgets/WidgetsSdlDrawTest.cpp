// The widgets drawn for real by the SDL backend (dummy video driver, software renderer): a
// panel with rounded corners, a button caught in the middle of its press squash and a text
// with two links. The frame is saved as /tmp/tilestack-widgets-draw.png for a person to
// look at.
#include <gtest/gtest.h>

#include "platform/ui/SdlDrawHelpers.h"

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
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "widgets/ChangeUICornerRaduis.h"
#include "widgets/RichText.h"
#include "widgets/UICornerRadius.h"
#include "widgets/UITouchScale.h"

using namespace platform;
using sdl_draw::Box;
using sdl_draw::CountIn;
using sdl_draw::DummyWindow;

namespace {

const uint8_t* PixelAt(const Image& frame, Vector2 designPoint) {
    const Vector2 p = Canvas::ToScreen({designPoint.x, designPoint.y, 0}, {frame.width, frame.height});
    return frame.At(static_cast<int>(p.x), static_cast<int>(p.y));
}

bool PanelColour(const uint8_t* p) { return p[0] > 220 && p[1] > 200 && p[2] > 160 && p[2] < 220; }
bool LinkBlue(const uint8_t* p) { return p[2] > 180 && p[1] > 130 && p[0] < 140; }
// The button picture under the pressed tint.
bool ButtonGreen(const uint8_t* p) { return p[1] > 110 && p[1] > p[0] + 50 && p[1] > p[2] + 40; }

}  // namespace

TEST(WidgetsSdlDraw, RoundedPanelSquashedButtonAndLinks) {
    SdlBackend backend(DummyWindow());
    Engine engine(backend, EngineOptions{});
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    UIImage* backdrop = Box("backdrop", canvas, {0, 0}, {720, 1280})->AddComponent<UIImage>();
    backdrop->color = {0.16f, 0.12f, 0.1f, 1};

    UIImage* panel = Box("panel", canvas, {0, 80}, {600, 700})->AddComponent<UIImage>();
    panel->color = {0.98f, 0.9f, 0.76f, 1};
    panel->gameObject().AddComponent<UICornerRadius>()->cornerRadius(0.25f);

    Image cell(64, 64);
    for (size_t i = 0; i < cell.pixels.size(); i += 4)
        cell.pixels[i] = 60, cell.pixels[i + 1] = 180, cell.pixels[i + 2] = 90, cell.pixels[i + 3] = 255;
    engine.sprites().Register("test/green", cell);
    GameObject* buttonObject = Box("button", &panel->gameObject(), {0, 40}, {320, 120});
    buttonObject->AddComponent<UIImage>()->SetSprite("test/green");
    buttonObject->AddComponent<ChangeUICornerRaduis>()->m_cornerRadius(30);
    buttonObject->AddComponent<Button>();
    buttonObject->AddComponent<UITouchScale>();
    Text* label = Box("label", buttonObject, {0, 0}, {320, 120})->AddComponent<Text>();
    label->SetText("PLAY");
    label->fontSize = 52;
    label->alignment = TextAnchor::MiddleCenter;

    RichText* links = Box("links", &panel->gameObject(), {0, -220}, {560, 120})->AddComponent<RichText>();
    links->fontSize = 34;
    links->alignment = TextAnchor::MiddleCenter;
    links->color = {0.35f, 0.25f, 0.2f, 1};
    links->SetText("Read our <a href=terms>Terms</a> and <a href=privacy>Privacy Policy</a>");

    engine.Step(1.0f / 60);
    // Press the button and stop where the squash is widest.
    RawEvent press;
    press.kind = RawEvent::Kind::MouseDown;
    press.button = 1;
    press.position = Canvas::ToScreen({0, 120, 0}, engine.screenSize());
    engine.Inject(press);
    engine.Step(1.0f / 60);
    engine.Step(0.075f);
    ASSERT_NEAR(buttonObject->transform().localScale.x, 1.14f, 1e-3f);

    engine.Render();
    Image frame;
    ASSERT_TRUE(engine.Screenshot(frame));
    std::string error;
    ASSERT_TRUE(SavePng(frame, "/tmp/tilestack-widgets-draw.png", &error)) << error;

    // The panel: full colour inside, the backdrop in its cut corners.
    EXPECT_TRUE(PanelColour(PixelAt(frame, {0, 300})));
    EXPECT_FALSE(PanelColour(PixelAt(frame, {-296, 426}))) << "top-left corner cut away";
    EXPECT_FALSE(PanelColour(PixelAt(frame, {296, -266}))) << "bottom-right corner cut away";
    EXPECT_TRUE(PanelColour(PixelAt(frame, {-296, 80}))) << "the edge itself stays";
    // The button drawn wider and flatter than it rests: past its rest width, within 1.14 of it.
    EXPECT_GT(CountIn(frame, {-172, 120}, {12, 40}, ButtonGreen), 20) << "beyond the rest edge at x -160";
    EXPECT_EQ(CountIn(frame, {0, 171}, {200, 4}, ButtonGreen), 0) << "flatter: at rest its top (less the crop) is at 175";
    // Both links in link blue.
    EXPECT_GT(CountIn(frame, {0, -140}, {560, 120}, LinkBlue), 150);
    ASSERT_EQ(links->hrefInfos().size(), 2u);
}
