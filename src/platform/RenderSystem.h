#pragma once
// Draws a frame: the world through the main camera (pictures by draw order), then every
// canvas by its sorting order with its elements in tree order.
#include <vector>

#include "platform/Backend.h"

namespace platform {

class SpriteRenderer;
class Canvas;
class Graphic;
class SceneManager;
class SpriteStore;

class RenderSystem {
public:
    void Draw(IRenderer& renderer, SceneManager& scenes, SpriteStore& sprites, Vector2Int screen);
    // Visible UI graphics, top-most last (the order they are drawn in).
    static void CollectGraphics(SceneManager& scenes, std::vector<Graphic*>& out);
    // Visible world pictures sorted by draw order (drawn first to last).
    static void CollectSprites(SceneManager& scenes, std::vector<SpriteRenderer*>& out);
    int lastDrawCount = 0;

private:
    std::vector<SpriteRenderer*> sprites_;
    std::vector<Graphic*> graphics_;
};

}  // namespace platform
