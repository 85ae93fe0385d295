// Pictures from recipes follow the screen's scale: made at it, and made again in place
// (same sprite, so every renderer holding it keeps it) when the scale changes before they
// are next drawn. Pictures registered at run time are kept as they were given.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/pictures/SpriteStore.h"
#include "platform/TempFolder.h"

using namespace platform;

namespace {

// Records what the store uploads.
class UploadLog : public IRenderer {
public:
    // The separate counts tell a first upload from a replacement in place, and lastWidth is the
    // pixel width of whichever came last.
    int creates = 0, updates = 0, lastWidth = 0;
    TextureId CreateTexture(const Image& image) override {
        ++creates;
        lastWidth = image.width;
        // Ids count up from 1, so they are distinct and never zero.
        return static_cast<TextureId>(creates);
    }
    void UpdateTexture(TextureId, const Image& image) override {
        ++updates;
        lastWidth = image.width;
    }
    void DestroyTexture(TextureId) override {}
    void BeginFrame(Color) override {}
    void Draw(const DrawQuad&) override {}
    void FillRect(Rect, Color) override {}
    void SetClip(Rect) override {}
    void EndFrame() override {}
    bool ReadPixels(Image&) override { return false; }
    Vector2Int OutputSize() const override { return {720, 1280}; }
};

class SpriteStoreScale : public testing::Test {
protected:
    tilestack_test::TempFolder folder{"sprite-scale"};
    SpriteStore store;
    UploadLog renderer;
    void SetUp() override {
        // The stream is a temporary that closes at the end of this statement, so the recipes are
        // on disk before they are loaded. "pair" draws "badge" by reference, which covers a recipe
        // built from another.
        std::ofstream(folder.Path() / "p.json") << R"({"pictures":[
            {"name":"badge","kind":"roundrect","w":40,"h":20,"radius":6,"fill":"#FF0000"},
            {"name":"pair","kind":"layers","w":60,"h":30,"layers":[
                {"kind":"circle","x":0,"y":0,"w":30,"h":30,"fill":"#00FF00"},
                {"kind":"picture","ref":"badge","x":30,"y":5,"w":30,"h":20}]}]})";
        ASSERT_TRUE(store.LoadRecipes(folder.Path()));
    }
};

}  // namespace

TEST_F(SpriteStoreScale, ARecipeIsPaintedAtTheScaleAndKeepsItsDesignSize) {
    struct Case {
        float scale;
        int imageWidth, imageHeight;
    } cases[] = {{1, 60, 30}, {2, 120, 60}, {2.5f, 150, 75}};
    for (const Case& c : cases) {
        // A new store for each case means the picture is first painted at that scale, not
        // repainted from an earlier one.
        SpriteStore fresh;
        ASSERT_TRUE(fresh.LoadRecipes(folder.Path()));
        fresh.SetPixelScale(c.scale);
        const Sprite* pair = fresh.Get("pair");
        ASSERT_NE(pair, nullptr);
        // The sprite's size stays in design units while its image grows: at 2.5 the 60 by 30
        // picture has 150 by 75 pixels.
        EXPECT_EQ(pair->width, 60);
        EXPECT_EQ(pair->height, 30);
        EXPECT_EQ(pair->image.width, c.imageWidth);
        EXPECT_EQ(pair->image.height, c.imageHeight);
        EXPECT_FLOAT_EQ(pair->imageScale, c.scale);
        // The layer's parts are scaled with it: the green circle fills the left half.
        const uint8_t* green = pair->image.At(c.imageWidth / 4, c.imageHeight / 2);
        // The sample is the circle's centre: at scale 2 it is pixel (30, 30), twice the design
        // point (15, 15). Byte 1 is green and byte 0 is red.
        EXPECT_GT(green[1], 200);
        EXPECT_LT(green[0], 50);
    }
}

TEST_F(SpriteStoreScale, ANewScaleRepaintsTheSameSpriteBeforeItIsNextDrawn) {
    const Sprite* badge = store.Get("badge");
    ASSERT_NE(badge, nullptr);
    // The first request creates the texture at scale 1, so the width is the recipe's 40.
    store.TextureFor(*badge, renderer);
    EXPECT_EQ(renderer.lastWidth, 40);
    store.SetPixelScale(2);
    EXPECT_EQ(store.Get("badge"), badge) << "the same sprite, painted again";
    store.TextureFor(*badge, renderer);
    // The repaint goes through UpdateTexture and not a second create, and uploads 40 * 2 = 80
    // pixels.
    EXPECT_EQ(renderer.updates, 1);
    EXPECT_EQ(renderer.lastWidth, 80);
    EXPECT_EQ(badge->width, 40);
    store.TextureFor(*badge, renderer);
    EXPECT_EQ(renderer.updates, 1) << "painted once per scale, not once per frame";
}

TEST_F(SpriteStoreScale, ARegisteredPictureKeepsItsPixels) {
    store.SetPixelScale(2);
    // The last argument is the scale of the given image: 30 pixels at 2 make a sprite 15 units
    // wide.
    const Sprite* made = store.Register("runtime", Image(30, 10), 2);
    EXPECT_EQ(made->width, 15);
    EXPECT_EQ(made->image.width, 30);
    store.SetPixelScale(3);
    store.TextureFor(*made, renderer);
    // The upload stays 30 pixels wide at scale 3, because there is no recipe to paint it again
    // from.
    EXPECT_EQ(renderer.lastWidth, 30);
}
