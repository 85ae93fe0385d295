// What an image and a text hand to the renderer: stretched, aspect-fitted and filled quads,
// the picture a material's own provider hands back, one quad per drawn glyph.
#include "platform/ui/UIImage.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/pictures/Material.h"
#include "platform/pictures/PictureProvider.h"
#include "platform/pictures/Sprite.h"
#include "platform/pictures/SpriteStore.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"

using namespace platform;

namespace {

// Keeps the quads, fills and clips it is given, in call order, and draws nothing. The lists grow
// until a test clears them.
class RecordingRenderer : public IRenderer {
public:
    std::vector<DrawQuad> quads;
    std::vector<Rect> fills, clips;
    // Ids count up from 1 and are not reused, so a recorded quad can be traced back to the picture
    // it shows.
    TextureId CreateTexture(const Image&) override { return ++lastTexture_; }
    void UpdateTexture(TextureId, const Image&) override {}
    void DestroyTexture(TextureId) override {}
    void BeginFrame(Color) override {}
    void Draw(const DrawQuad& q) override { quads.push_back(q); }
    void FillRect(Rect r, Color) override { fills.push_back(r); }
    void SetClip(Rect r) override { clips.push_back(r); }
    void EndFrame() override {}
    bool ReadPixels(Image&) override { return false; }
    Vector2Int OutputSize() const override { return {720, 1280}; }

private:
    TextureId lastTexture_ = 0;
};

// Hands back one picture and notes what it was asked.
class OnePicture : public PictureProvider {
public:
    // The picture is borrowed and must outlive the provider. Null stands for a provider that
    // declines.
    explicit OnePicture(const Sprite* picture) : picture_(picture) {}
    const Sprite* PictureFor(const PictureRequest& request, const Material&) override {
        asked.push_back({request.source, request.size});
        return picture_;
    }
    struct Asked {
        const Sprite* source;
        Vector2 size;
    };
    std::vector<Asked> asked;

private:
    const Sprite* picture_;
};

class UiImage : public tilestack_test::UiFixture {
protected:
    UIImage* MakeImage(Vector2 size, const Sprite* sprite) {
        UIImage* image = Box("image", canvas, {0, 0}, size)->AddComponent<UIImage>();
        image->sprite = sprite;
        return image;
    }
    // Renders this one graphic directly instead of stepping the engine, so the recorder holds
    // nothing from other objects on the canvas. The 720 x 1280 screen equals the design size,
    // which puts the canvas centre at (360, 640).
    void Draw(Graphic& g) {
        UiRenderContext ctx{renderer, engine.sprites(), {720, 1280}};
        g.Render(ctx);
    }
    RecordingRenderer renderer;
};

}  // namespace

TEST_F(UiImage, QuadFollowsAspectAndFill) {
    const Sprite* wide = engine.sprites().Register("test/wide", Image(200, 100));
    struct Case {
        bool preserveAspect;
        float fill;
        Vector2 size, centre;
        float srcWidth;
    };
    // The picture is 2:1 in a 400 x 400 box. Keeping the aspect gives 400 x 200 around the same
    // centre. A fill of 0.25 gives a width of 100 starting at the box's left edge, 360 - 200 =
    // 160, so the centre is at 210, and it takes 200 * 0.25 = 50 source pixels.
    const Case cases[] = {
        {false, 1, {400, 400}, {360, 640}, 200},
        {true, 1, {400, 200}, {360, 640}, 200},
        {false, 0.25f, {100, 400}, {210, 640}, 50},  // the left quarter, from the left edge
    };
    for (const Case& c : cases) {
        UIImage* image = MakeImage({400, 400}, wide);
        image->preserveAspect = c.preserveAspect;
        image->fillAmount = c.fill;
        // Without this, quads[0] would still be the quad of the first case.
        renderer.quads.clear();
        Draw(*image);
        ASSERT_EQ(renderer.quads.size(), 1u);
        EXPECT_EQ(renderer.quads[0].size, c.size);
        EXPECT_EQ(renderer.quads[0].center, c.centre);
        EXPECT_FLOAT_EQ(renderer.quads[0].src.width, c.srcWidth);
    }
}

// Nothing but the material decides: no widget of any kind exists in this test.
TEST_F(UiImage, AMaterialWithAPictureProviderSuppliesThePictureDrawn) {
    const Sprite* tall = engine.sprites().Register("test/tall", Image(50, 100));
    const Sprite* replacement = engine.sprites().Register("test/rounded", Image(8, 8));
    // Both textures are requested through the same renderer before drawing, so their ids are known
    // and the draws have to use these same ids.
    const TextureId tallTexture = engine.sprites().TextureFor(*tall, renderer);
    const TextureId replacementTexture = engine.sprites().TextureFor(*replacement, renderer);
    Material plain("UI/RoundedCorners/RoundedCorners"), provided("Sprites/Default"), declining("Sprites/Default");
    auto owned = std::make_unique<OnePicture>(replacement);
    // Taken before the move, which empties the unique_ptr. The pointer stays usable while the
    // material holds the provider.
    OnePicture* provider = owned.get();
    provided.SetPictureProvider(std::move(owned));
    declining.SetPictureProvider(std::make_unique<OnePicture>(nullptr));
    UIImage* image = MakeImage({100, 100}, tall);
    image->preserveAspect = true;
    image->fillAmount = 0.5f;
    // The recorder is not cleared between draws, so quads 0, 1 and 2 belong to the plain, provided
    // and declining materials in that order.
    for (Material* m : {&plain, &provided, &declining}) {
        image->material = m;
        Draw(*image);
    }
    ASSERT_EQ(renderer.quads.size(), 3u);
    EXPECT_EQ(renderer.quads[0].texture, tallTexture) << "a shader name alone changes nothing";
    EXPECT_EQ(renderer.quads[1].texture, replacementTexture);
    EXPECT_EQ(renderer.quads[2].texture, tallTexture) << "a provider that declines: the sprite as it is";
    // A single draw asks the provider once, and the other two materials never reach it.
    ASSERT_EQ(provider->asked.size(), 1u);
    EXPECT_EQ(provider->asked[0].source, tall);
    EXPECT_EQ(provider->asked[0].size, (Vector2{50, 100})) << "fitted to the aspect, before the fill";
    // The 50 x 100 picture fits the box at its own size and the half fill cuts that to 25 x 100.
    // The 8 x 8 replacement is stretched over that area instead of being fitted by its own square
    // shape.
    EXPECT_EQ(renderer.quads[1].size, renderer.quads[0].size) << "the replacement fills the same rectangle";
}

TEST_F(UiImage, ImageWithoutPictureIsAColourRectangle) {
    UIImage* image = MakeImage({100, 50}, nullptr);
    Draw(*image);
    EXPECT_TRUE(renderer.quads.empty());
    ASSERT_EQ(renderer.fills.size(), 1u);
    // The rectangle is given by its top left corner on the screen: 360 - 100 / 2 = 310 and 640 -
    // 50 / 2 = 615.
    EXPECT_EQ(renderer.fills[0], (Rect{310, 615, 100, 50}));
}

TEST_F(UiImage, TextDrawsOneQuadPerVisibleGlyph) {
    Text* text = Box("text", canvas, {0, 0}, {600, 100})->AddComponent<Text>();
    text->SetText("<color=#FF0000>ab</color> c\nd");
    Draw(*text);
    // The four quads are a, b, c and d. The mesh still has vertices for the other code points, but
    // their quads must not reach the renderer.
    EXPECT_EQ(renderer.quads.size(), 4u) << "tags, the blank and the line break draw nothing";
    EXPECT_TRUE(renderer.clips.empty()) << "nothing clips a text outside lists";
}
