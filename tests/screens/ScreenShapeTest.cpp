// The game screen on windows of every shape: the background covers the whole window, the
// HUD sits at the top edge, the prop buttons keep their place under the tile box, and a
// click through the real input path (screen pixels -> canvas / camera -> hit test) still
// lands on a tile and on a prop button.
#include <gtest/gtest.h>

#include "platform/core/Camera.h"
#include "platform/pictures/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScreenCover.h"
#include "props/PropsFixture.h"

namespace {

struct Shape {
    const char* name;
    platform::Vector2Int size;
};

const Shape kShapes[] = {{"9:16", {720, 1280}},  {"9:19.5", {720, 1560}}, {"9:21", {720, 1680}},
                         {"tall 420x1800", {420, 1800}}, {"3:4", {960, 1280}}, {"16:9 1600x900", {1600, 900}},
                         {"2x 1440x2560", {1440, 2560}}};

class ScreenShape : public PropsFixture {
protected:
    void Resize(platform::Vector2Int size) {
        backend.SetScreenSize(size);
        Frame();  // the camera and the screen rectangles follow the new size
        Frame();
    }
    // The element's rectangle in screen pixels: left, top, right, bottom.
    platform::Rect OnScreen(const platform::GameObject& go) const {
        const platform::Rect r = go.transform().WorldRect();
        const platform::Vector2Int screen = backend.ScreenSize();
        const platform::Vector2 topLeft = platform::Canvas::ToScreen({r.x, r.y + r.height, 0}, screen);
        const platform::Vector2 bottomRight = platform::Canvas::ToScreen({r.x + r.width, r.y, 0}, screen);
        return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    }
    platform::GameObject* Named(const char* name) { return engine.scenes().FindByName(name); }
    void Click(platform::Vector2 at) {
        platform::RawEvent e;
        e.position = at;
        e.kind = platform::RawEvent::Kind::MouseDown;
        e.button = 1;
        engine.Inject(e);
        Frame();
        e.kind = platform::RawEvent::Kind::MouseUp;
        engine.Inject(e);
        Frame();
    }
};

}  // namespace

TEST(ScreenCoverFit, GrowsByTheLargerRatioKeepingTheShape) {
    struct Case {
        platform::Vector2 picture, area, expected;
    } cases[] = {
        {{720, 1280}, {720, 1280}, {720, 1280}},    // same shape: exactly the area
        {{720, 1280}, {720, 1680}, {945, 1680}},    // taller screen: the sides are cropped
        {{720, 1280}, {2560, 1440}, {2560, 4551.111f}},  // wide window: top and bottom cropped
        {{720, 1280}, {360, 640}, {360, 640}},      // shrinks as well as grows
    };
    for (const Case& c : cases) {
        const platform::Vector2 got = platform::ScreenCover::Cover(c.picture, c.area);
        EXPECT_NEAR(got.x, c.expected.x, 0.01f);
        EXPECT_NEAR(got.y, c.expected.y, 0.01f);
        EXPECT_GE(got.x, c.area.x - 0.01f);
        EXPECT_GE(got.y, c.area.y - 0.01f);
    }
}

TEST_F(ScreenShape, TheBackgroundCoversEveryShapeAndTheHudKeepsToTheTop) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        Resize(shape.size);
        const platform::Rect bg = OnScreen(*Named("gameBg"));
        EXPECT_LE(bg.x, 0.5f);
        EXPECT_LE(bg.y, 0.5f);
        EXPECT_GE(bg.width, shape.size.x - 0.5f);   // right edge
        EXPECT_GE(bg.height, shape.size.y - 0.5f);  // bottom edge
        const platform::Rect hud = OnScreen(*Named("topBar"));
        EXPECT_NEAR(hud.y, 0, 1.0f) << "the HUD's top edge is the screen's";
    }
}

TEST_F(ScreenShape, ThePropButtonsStayUnderTheTileBox) {
    platform::GameObject* tray = Named("tileBox");
    ASSERT_NE(tray, nullptr);
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        Resize(shape.size);
        const float scale = platform::Canvas::Scale(shape.size);
        const float trayY = platform::Camera::main()->WorldToScreenPoint(tray->transform().position()).y;
        const platform::Rect hint = OnScreen(*Named("hintBtn"));
        const float below = ((hint.y + hint.height) / 2 - trayY) / scale;
        EXPECT_NEAR(below, 124, 1.0f) << "design pixels between the tray's centre and the buttons'";
        EXPECT_LE(hint.height, shape.size.y) << "the buttons are on screen";
    }
}

TEST_F(ScreenShape, ClicksLandOnATileAndOnAPropButtonAtEveryShape) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        logic->InitGameData();
        TileInfo* tile = Place(1, 5, 3, "A");
        Place(1, 5, 7, "A");
        Place(1, 9, 3, "A");
        Place(1, 9, 7, "B");
        ShowBoard();
        Resize(shape.size);
        Click(platform::Camera::main()->WorldToScreenPoint(tile->transform().position()));
        EXPECT_TRUE(InBox(tile)) << "the tap on the tile reached it";
        Land();
        AppConst::HintCount = 3;
        const platform::Rect hint = OnScreen(*Named("hintBtn"));
        Click({(hint.x + hint.width) / 2, (hint.y + hint.height) / 2});
        EXPECT_EQ(AppConst::HintCount, 2) << "the click on the hint button used a hint";
    }
}
