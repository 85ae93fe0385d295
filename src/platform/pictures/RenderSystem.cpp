/*
 * Gathers the visible sprites and UI graphics of the scenes, puts each group in drawing order and
 * sends them to the renderer between BeginFrame and EndFrame. Graphics with a negative canvas
 * order come first, then the world seen by the main camera, then the remaining graphics.
 * DrawIfChanged runs the same Draw against a recorder standing in for the renderer, and the
 * recorder reports whether the frame was drawn.
 */
#include "platform/pictures/RenderSystem.h"

#include <algorithm>

#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/pictures/SpriteRenderer.h"
#include "platform/pictures/SpriteStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace platform {
namespace {
// Goes depth first and lists an object's own graphics before those of its children, so children
// appear above their parent. An inactive or dead object hides its whole subtree.
void CollectUi(GameObject* go, std::vector<Graphic*>& out) {
    if (!go->activeSelf() || !go->IsAlive()) return;
    for (const auto& c : go->components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->IsAlive() && g->enabled()) out.push_back(g);
    for (const auto& child : go->children()) CollectUi(child.get(), out);
}
// Climbs to the root object and takes the order of the canvas there. A canvas further down is
// passed over, and without one at the root the answer is 0.
int CanvasOrder(const Graphic* g) {
    for (const GameObject* o = &g->gameObject(); o; o = o->parent())
        if (const Canvas* c = o->GetComponent<Canvas>(); c && !o->parent()) return c->sortingOrder;
    return 0;
}
}  // namespace

void RenderSystem::CollectSprites(SceneManager& scenes, std::vector<SpriteRenderer*>& out) {
    out.clear();
    std::vector<SpriteRenderer*> all = scenes.FindObjectsOfType<SpriteRenderer>();
    for (SpriteRenderer* r : all)
        if (r->enabled() && r->sprite) out.push_back(r);
    std::stable_sort(out.begin(), out.end(),
                     [](const SpriteRenderer* a, const SpriteRenderer* b) { return a->sortingOrder < b->sortingOrder; });
}

void RenderSystem::CollectGraphics(SceneManager& scenes, std::vector<Graphic*>& out) {
    out.clear();
    std::vector<Canvas*> canvases = scenes.FindObjectsOfType<Canvas>();
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* canvas : canvases) {
        // A canvas nested in another canvas is drawn with its parent.
        bool nested = false;
        for (GameObject* p = canvas->gameObject().parent(); p && !nested; p = p->parent())
            nested = p->GetComponent<Canvas>() != nullptr;
        // CollectUi walks the whole subtree, so starting again at a nested canvas would list its
        // graphics twice.
        if (!nested) CollectUi(&canvas->gameObject(), out);
    }
}

void RenderSystem::Draw(IRenderer& renderer, SceneManager& scenes, SpriteStore& store, Vector2Int screen) {
    // Without a main camera the background is black and the sprites are skipped, but the UI is
    // still drawn.
    Camera* camera = Camera::main();
    renderer.BeginFrame(camera ? camera->backgroundColor : Color{0, 0, 0, 1});
    int count = 0;
    // Canvas roots take the size of the screen in design pixels, so anchors follow it.
    const Vector2 design = Canvas::DesignSize(screen);
    for (Canvas* canvas : scenes.FindObjectsOfType<Canvas>())
        if (!canvas->gameObject().parent()) canvas->transform().size = design;

    // Canvases with a negative sorting order (backgrounds) lie behind the world.
    CollectGraphics(scenes, graphics_);
    UiRenderContext ctx{renderer, store, screen};
    size_t firstFront = 0;
    // Relies on the list being sorted by canvas order: with root canvases at -1, 0 and 5, the loop
    // stops at the first graphic of the second one, and the rest wait until the world is drawn.
    while (firstFront < graphics_.size() && CanvasOrder(graphics_[firstFront]) < 0) {
        graphics_[firstFront++]->Render(ctx);
        ++count;
    }
    if (camera) {
        CollectSprites(scenes, sprites_);
        const float ppu = camera->PixelsPerUnit();
        for (SpriteRenderer* r : sprites_) {
            const Sprite& s = *r->sprite;
            const Transform& t = r->transform();
            const Vector3 scale = t.lossyScale();
            DrawQuad q;
            q.texture = store.TextureFor(s, renderer);
            q.center = camera->WorldToScreenPoint(t.position());
            // World units times object scale times screen pixels per unit: a sprite 2 units wide
            // at scale 1.5 and 50 pixels per unit is 150 pixels wide.
            q.size = {s.WorldSize().x * scale.x * ppu, s.WorldSize().y * scale.y * ppu};
            q.rotationDeg = -t.rotation();
            q.tint = r->color;
            renderer.Draw(q);
            ++count;
        }
    }
    for (size_t k = firstFront; k < graphics_.size(); ++k) {
        graphics_[k]->Render(ctx);
        ++count;
    }
    renderer.SetClip({});
    lastDrawCount = count;
    renderer.EndFrame();
}

void RenderSystem::DrawIfChanged(IRenderer& renderer, SceneManager& scenes, SpriteStore& sprites, Vector2Int screen,
                                 bool force) {
    // A recorder made for another renderer has no earlier frame of this one to compare with, so a
    // new one is made and its first frame is forced.
    if (!recorder_ || recorded_ != &renderer) {
        recorder_ = std::make_unique<FrameRecorder>(renderer);
        recorded_ = &renderer;
        force = true;
    }
    recorder_->Start(force);
    Draw(*recorder_, scenes, sprites, screen);
    lastFrameDrawn = recorder_->Finish();
}

}  // namespace platform
