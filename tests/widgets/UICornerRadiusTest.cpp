// The two rounded-corner widgets: clamps, when values reach the material, switching the
// rounding off and on, following the rectangle, who cleans up the material, and the
// picture an image is drawn from while it carries one of the materials.
#include "widgets/UICornerRadius.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/LogCapture.h"
#include "platform/pictures/Material.h"
#include "platform/pictures/Sprite.h"
#include "platform/pictures/SpriteStore.h"
#include "platform/data/TemplateStore.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UiFixture.h"
#include "widgets/ChangeUICornerRaduis.h"
#include "widgets/RoundedCornerShape.h"

using namespace platform;

namespace {

// Fixture for both corner widgets. It reads back what they put in the material, and the pixels of
// the picture the image is drawn from.
class Corners : public tilestack_test::UiFixture {
protected:
    UIImage* MakeImage(Vector2 size = {200, 100}) {
        return Box("panel", canvas, {0, 0}, size)->AddComponent<UIImage>();
    }
    // The fallback of -1 keeps a property that was never set apart from one set to 0.
    static float Float(const Material& m, const char* name) { return m.GetFloat(Shader::PropertyToID(name), -1); }
    // The four numbers are width, height, radius and crop, in that order.
    static Vector4 Vector(const Material& m) { return m.GetVector(Shader::PropertyToID(kWidthHeightRadiusProperty)); }
    static int Alpha(const Sprite& s, int x, int y) { return s.image.At(x, y)[3]; }
    // What the image's drawing asks its material for.
    static const Sprite* Picture(const UIImage& image) { return image.PictureToDraw(); }
};

}  // namespace

TEST_F(Corners, PropertiesClampToTheirRanges) {
    struct Case {
        float in, radius, smooth, inner;
    };
    // Radius and smoothness are held to 0..1 and the inner size to 0..0.5, so 2 reads back as 1, 1
    // and 0.5. No frame runs here: the setters clamp by themselves.
    const Case cases[] = {{2, 1, 1, 0.5f}, {0.8f, 0.8f, 0.8f, 0.5f}, {-1, 0, 0, 0}, {0.3f, 0.3f, 0.3f, 0.3f}};
    UICornerRadius* w = MakeImage()->gameObject().AddComponent<UICornerRadius>();
    for (const Case& c : cases) {
        w->cornerRadius(c.in);
        w->smooth(c.in);
        w->innerSize(c.in);
        EXPECT_FLOAT_EQ(w->cornerRadius(), c.radius) << c.in;
        EXPECT_FLOAT_EQ(w->smooth(), c.smooth) << c.in;
        EXPECT_FLOAT_EQ(w->innerSize(), c.inner) << c.in;
    }
}

TEST_F(Corners, ValuesReachTheMaterialOnlyThroughCheckApply) {
    UIImage* image = MakeImage();
    UICornerRadius* w = image->gameObject().AddComponent<UICornerRadius>();
    Frame();  // started: the material is on the image with the first values
    ASSERT_NE(w->material(), nullptr);
    EXPECT_EQ(image->material, w->material());
    EXPECT_EQ(w->material()->shaderName, "Game/UI/UICornerRadius");
    EXPECT_EQ(w->material()->name, "UICornerRadius");
    EXPECT_FLOAT_EQ(Float(*w->material(), "_CornerRadius"), 0.1f);

    w->cornerRadius(0.6f);
    w->innerSize(0.2f);
    // A frame passes between the setters and the check, to show that a frame alone does not carry
    // new values over.
    Frame();
    EXPECT_FLOAT_EQ(Float(*w->material(), "_CornerRadius"), 0.1f) << "nobody called CheckApply";
    w->CheckApply();
    EXPECT_FLOAT_EQ(Float(*w->material(), "_CornerRadius"), 0.6f);
    EXPECT_FLOAT_EQ(Float(*w->material(), "_InnerSize"), 0.2f);
    EXPECT_FLOAT_EQ(Float(*w->material(), "_CornerSmooth"), 0);
}

TEST_F(Corners, ChildTargetsShareTheMaterialAndAreLetGoOnDestruction) {
    engine.templates().LoadFromText("Prefabs/RoundedPanel", R"({"name": "panel", "size": [200, 100],
        "components": [{"type": "UIImage"}, {"type": "UICornerRadius", "cornerRadius": 3,
                        "applyToChildTargets": ["inner", "missing"]}],
        "children": [{"name": "inner", "components": [{"type": "UIImage"}]},
                     {"name": "other", "components": [{"type": "UIImage"}]}]})");
    // Capturing starts before the template is instantiated, so reports made while its fields are
    // read are caught as well.
    LogCapture log;
    GameObject* panel = engine.templates().Instantiate(*engine.templates().Load("Prefabs/RoundedPanel"), canvas);
    Frame();
    auto* w = panel->GetComponent<UICornerRadius>();
    EXPECT_FLOAT_EQ(w->cornerRadius(), 1) << "authored 3 is clamped";
    EXPECT_TRUE(log.HasPrefix("Prefabs/RoundedPanel")) << "and reported";
    // A child path that leads nowhere is reported and passed over; the valid path beside it still
    // gets the material.
    EXPECT_TRUE(log.HasPrefix("UICornerRadius on \"panel\": no graphic at child path \"missing\""));
    auto* inner = panel->Find("inner")->GetComponent<UIImage>();
    auto* other = panel->Find("other")->GetComponent<UIImage>();
    EXPECT_EQ(inner->material, w->material());
    // This child has an image too, but it is not in the authored list.
    EXPECT_EQ(other->material, nullptr);

    Material someoneElses("Sprites/Default");
    // On destruction the widget clears an image only if that image still holds the widget's own
    // material, so this one must stay.
    inner->material = &someoneElses;  // the child took another material meanwhile
    GameObject::DestroyComponent(w);
    EXPECT_EQ(panel->GetComponent<UIImage>()->material, nullptr);
    EXPECT_EQ(inner->material, &someoneElses) << "not ours any more: left alone";
    // Runs a frame with the widget gone and the child still on its other material.
    Frame();
}

TEST_F(Corners, CornerStateSwitchesTheRoundingOffAndOn) {
    UIImage* image = MakeImage({300, 120});
    auto* w = image->gameObject().AddComponent<ChangeUICornerRaduis>();
    // This widget has its material as soon as it is added, with no frame in between. The defaults
    // are radius 60 and crop 5.
    ASSERT_NE(w->material(), nullptr);
    EXPECT_EQ(w->material()->shaderName, "UI/RoundedCorners/RoundedCorners");
    EXPECT_EQ(w->material()->name, "ChangeUICornerRaduis");
    EXPECT_EQ(image->material, w->material());
    EXPECT_EQ(Vector(*w->material()), (Vector4{300, 120, 60, 5}));

    w->SetCornerState(false);
    EXPECT_EQ(image->material, nullptr);
    EXPECT_FALSE(w->haveRaduis);
    // Size and radius change while the rounding is off. Switching it on must send the current
    // values, not those from before: 400, 150 and 20.
    image->transform().size = {400, 150};
    w->m_cornerRadius(20);
    w->SetCornerState(true);
    EXPECT_EQ(image->material, w->material());
    EXPECT_EQ(Vector(*w->material()), (Vector4{400, 150, 20, 5}));
    w->m_crop(2);
    EXPECT_EQ(Vector(*w->material()), (Vector4{400, 150, 20, 2})) << "setters push at once";
}

TEST_F(Corners, ResizingPushesTheNewSize) {
    UIImage* image = MakeImage({300, 120});
    auto* w = image->gameObject().AddComponent<ChangeUICornerRaduis>();
    image->transform().size = {320, 90};
    // There are two ways for a new size to reach the material. This direct call pushes it at once,
    // and further down a frame picks up a size that was set without any call.
    w->OnRectTransformDimensionsChange();
    EXPECT_EQ(Vector(*w->material()), (Vector4{320, 90, 60, 5}));
    image->transform().size = {100, 100};  // a layout resizing it during a frame
    Frame();
    EXPECT_EQ(Vector(*w->material()), (Vector4{100, 100, 60, 5}));
}

TEST_F(Corners, DestructionCleansUpOnlyWhenAutoCreate) {
    for (bool autoCreate : {true, false}) {
        UIImage* image = MakeImage();
        auto* w = image->gameObject().AddComponent<ChangeUICornerRaduis>();
        w->autoCreate = autoCreate;
        // Fetched first, because the widget may not be used after DestroyComponent.
        Material* material = w->material();
        GameObject::DestroyComponent(w);
        Frame();  // the widget's memory is gone now
        if (autoCreate) {
            EXPECT_EQ(image->material, nullptr);
        } else {
            // Without autoCreate the material must outlive the widget, since the image goes on
            // pointing to it. The values checked below are still the defaults for a 200 by 100
            // image.
            ASSERT_EQ(image->material, material) << "the image keeps the material";
            EXPECT_TRUE(image->material->IsAlive());
            EXPECT_EQ(Vector(*image->material), (Vector4{200, 100, 60, 5}));
        }
    }
}

TEST_F(Corners, BadAuthoredSizesAreReportedAndReadAsNone) {
    engine.templates().LoadFromText("Prefabs/Cell", R"({"name": "cell", "size": [100, 100],
        "components": [{"type": "UIImage"}, {"type": "ChangeUICornerRaduis", "cornerRadius": -8, "crop": 3}]})");
    LogCapture log;
    GameObject* cell = engine.templates().Instantiate(*engine.templates().Load("Prefabs/Cell"), canvas);
    auto* w = cell->GetComponent<ChangeUICornerRaduis>();
    EXPECT_TRUE(log.HasPrefix("Prefabs/Cell"));
    // The bad radius reads as 0 and not as the default 60, while the valid crop of 3 beside it is
    // kept.
    EXPECT_EQ(Vector(*w->material()), (Vector4{100, 100, 0, 3}));
}

TEST_F(Corners, ImageIsDrawnFromARoundedPictureKeptUntilSomethingChanges) {
    platform::Image solid(40, 20);
    // Fills each channel with 255, so the source is opaque throughout and any clear pixel found
    // later comes from the rounding.
    std::fill(solid.pixels.begin(), solid.pixels.end(), uint8_t{255});
    const Sprite* source = engine.sprites().Register("test/solid", solid);
    UIImage* image = MakeImage({200, 100});
    image->sprite = source;
    auto* w = image->gameObject().AddComponent<UICornerRadius>();
    Frame();
    const Sprite* picture = Picture(*image);
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture, source);
    // The painted picture has the size of the rectangle, not the 40 by 20 of its source.
    EXPECT_EQ(picture->width, 200);
    EXPECT_EQ(picture->height, 100);
    // Radius 0.1 of half the shorter side: 5 pixels.
    EXPECT_EQ(Alpha(*picture, 0, 0), 0);
    EXPECT_EQ(Alpha(*picture, 100, 50), 255);
    EXPECT_EQ(Alpha(*picture, 100, 0), 255) << "edges stay, only corners go";

    EXPECT_EQ(Picture(*image), picture);
    // Asking again returns the kept picture. The paint count shows this, as the pointer would be
    // the same after a repaint too.
    EXPECT_EQ(w->pictures()->paintCount(), 1u) << "nothing changed: not painted again";
    w->cornerRadius(1);
    // The new radius has to reach the material before the picture can be painted again.
    w->CheckApply();
    const Sprite* round = Picture(*image);
    EXPECT_EQ(w->pictures()->paintCount(), 2u);
    EXPECT_EQ(round, picture) << "the same picture name, painted again";
    EXPECT_EQ(Alpha(*round, 0, 0), 0);
    // Radius 1 means half the shorter side, 50 pixels, so the corner's arc is centred on (50, 50).
    // Pixel (10, 10) lies about 56.6 from it and is cut away; with the earlier 5-pixel radius it
    // would be solid.
    EXPECT_EQ(Alpha(*round, 10, 10), 0) << "a 50-pixel radius";
    EXPECT_EQ(Alpha(*round, 100, 50), 255);
}

TEST_F(Corners, CropAndRadiusInPixelsAndAPictureForAPlainPanel) {
    UIImage* image = MakeImage({200, 100});  // no picture: a colour panel
    auto* w = image->gameObject().AddComponent<ChangeUICornerRaduis>();
    // The setter pushes to the material at once, so the picture can be asked for without a frame.
    w->m_cornerRadius(20);
    const Sprite* picture = Picture(*image);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(Alpha(*picture, 2, 50), 0) << "inside the 5-pixel crop";
    EXPECT_EQ(Alpha(*picture, 8, 50), 255);
    // The crop moves the box's corner to (5, 5), and radius 20 puts the arc's centre at (25, 25).
    // Pixel (10, 10) is about 21.2 away and so clear. Without the crop the centre would be (20,
    // 20), the distance about 14.1 and the pixel solid.
    EXPECT_EQ(Alpha(*picture, 10, 10), 0) << "the rounded corner of the cropped box";
    EXPECT_EQ(Alpha(*picture, 100, 50), 255);
    EXPECT_EQ(picture->image.At(100, 50)[0], 255) << "white, so the image's colour tints it";
    image->transform().size = {100, 100};
    // The size was set without a call to the widget, so a frame must pass before the picture
    // follows it.
    Frame();
    EXPECT_EQ(Picture(*image)->width, 100) << "follows the size";
}

TEST_F(Corners, MaterialOfNoWidgetDrawsAsItIs) {
    UIImage* image = MakeImage();
    image->gameObject().AddComponent<ChangeUICornerRaduis>();
    const Sprite* source = engine.sprites().Register("test/stray", platform::Image(4, 4));
    image->sprite = source;
    // Uses the same shader name as the widget's material but belongs to no widget. The name alone
    // must not bring rounding, so the image is drawn from its own sprite.
    Material stray("UI/RoundedCorners/RoundedCorners");
    image->material = &stray;
    EXPECT_EQ(Picture(*image), source);
}
