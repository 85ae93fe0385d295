#pragma once
// Draws a frame: the world through the main camera (pictures by draw order), then every
// canvas by its sorting order with its elements in tree order.
#include <memory>
#include <vector>

#include "platform/core/Backend.h"
#include "platform/core/FrameRecorder.h"

namespace platform {

class SpriteRenderer;
class Canvas;
class Graphic;
class SceneManager;
class SpriteStore;

class RenderSystem {
public:
    void Draw(IRenderer& renderer, SceneManager& scenes, SpriteStore& sprites, Vector2Int screen);
    // The frame loop's drawing: the frame is built as always but drawn and presented only
    // when it differs from the last one drawn (or `force`, for a frame after window
    // events). Sets lastFrameDrawn.
    void DrawIfChanged(IRenderer& renderer, SceneManager& scenes, SpriteStore& sprites, Vector2Int screen, bool force);
    // Whether the last DrawIfChanged drew and presented a frame: false while the picture
    // rests, which is when the frame loop may slow down.
    bool lastFrameDrawn = true;
    // Visible UI graphics, top-most last (the order they are drawn in).
    static void CollectGraphics(SceneManager& scenes, std::vector<Graphic*>& out);
    // Visible world pictures sorted by draw order (drawn first to last).
    static void CollectSprites(SceneManager& scenes, std::vector<SpriteRenderer*>& out);
    int lastDrawCount = 0;

private:
    std::unique_ptr<FrameRecorder> recorder_;
    IRenderer* recorded_ = nullptr;
    std::vector<SpriteRenderer*> sprites_;
    std::vector<Graphic*> graphics_;
};

}  // namespace platform
