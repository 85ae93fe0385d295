#pragma once
// IRenderer on an SDL_Renderer: textures from Image, tinted and rotated quads, solid
// rectangles, clipping, and the last finished frame kept for screenshots and tests.
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/Backend.h"
#include "platform/pictures/Occlusion.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace platform {

class SdlRenderer : public IRenderer {
public:
    // Accelerated with vsync, falling back to SDL's software renderer; `software` goes
    // straight to the software one. Throws std::runtime_error with SDL's message.
    SdlRenderer(SDL_Window* window, bool software);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    TextureId CreateTexture(const Image& image) override;
    void UpdateTexture(TextureId id, const Image& image) override;
    void DestroyTexture(TextureId id) override;
    void BeginFrame(Color clear) override;
    void Draw(const DrawQuad& quad) override;
    void FillRect(Rect r, Color c) override;
    void SetClip(Rect r) override;
    void EndFrame() override;
    // The last frame presented. The software renderer's window surface still holds it
    // after the present, so it is read when asked for; a GPU renderer starts keeping a copy
    // of each frame on the first call, which therefore answers false, because reading back
    // each frame would stall the GPU for nothing.
    bool ReadPixels(Image& out) override;
    Vector2Int OutputSize() const override;
    // Layers only where drawing is done on the CPU: there a copy of the screen costs a
    // fraction of the hundreds of blended pictures it stands for.
    bool BeginLayer(Color clear, int slot) override;
    void EndLayer() override;
    bool DrawLayer(int slot) override;
    bool BeginLayerPart(int slot, Rect dirty, Color clear) override;
    // Partial frames only in software: its window surface keeps the frame presented.
    bool BeginPartialFrame(Rect dirty, Color clear) override;
    bool ClipsExactly(const DrawQuad& quad) const override;
    uint64_t FramesFinished() const override { return framesFinished_; }

    bool IsSoftware() const { return software_; }
    // In software every call of a frame is kept until something needs the pixels (the
    // frame's end, a layer, a picture changed), then only what still shows at the end is
    // drawn (see OcclusionCuller). Off draws each call as it comes, for comparing the two.
    void SetCulling(bool on);
    // A small picture drawn at one other size again and again (the HUD's icons, a merge's
    // sparks of one size) is drawn from a copy scaled once, where that gives the pixels
    // scaling it on the fly gives. Off scales every such draw on the fly, for comparing.
    void SetSmallCopies(bool on);
    // How many such copies are kept now.
    size_t SmallCopiesKept() const;
    // How often a kept layer was drawn: from its clear up, over another kept layer, and
    // again in a part alone.
    struct LayerCounts {
        uint64_t whole = 0, over = 0, parts = 0;
    };
    LayerCounts LayersDrawn() const { return layerCounts_; }
    SDL_Renderer* Handle() const { return renderer_; }

private:
    // The software renderer scales a picture on every draw, which costs more than the rest
    // of a frame for a full-screen background. A large picture drawn again and again at one
    // other size gets a copy made at that size, drawn as it is.
    struct ScaledCopy {
        int width = 0, height = 0;
        int uses = 0;
        SDL_Texture* texture = nullptr;
    };
    // A small picture's part scaled to one size, kept while it is drawn at that size.
    struct SmallKey {
        SDL_Texture* source = nullptr;
        int x = 0, y = 0, w = 0, h = 0;  // the part of the source
        int width = 0, height = 0;       // the size on screen
        bool operator==(const SmallKey&) const = default;
    };
    struct SmallKeyHash {
        size_t operator()(const SmallKey& k) const;
    };
    struct SmallCopy {
        TextureId id = 0;
        int uses = 0;
        uint64_t lastFrame = 0;
        SDL_Texture* texture = nullptr;
    };
    // The clip as SDL takes it: whole pixels, or none.
    struct ClipBox {
        bool on = false;
        int x = 0, y = 0, w = 0, h = 0;
        bool operator==(const ClipBox&) const = default;
    };
    // One call as SDL will be given it: a copy, a blended fill when `texture` is null, or
    // the clear.
    struct Pending;
    // `unblended`: copied without blending whatever the call's own way (its pixels of full alpha).
    void Submit(const Pending& call, bool unblended = false);
    // Draws the calls kept so far, those hidden by later ones left out.
    void Flush();
    CullItem CullItemFor(const Pending& call, Vector2Int size) const;
    void ApplyClip(const ClipBox& clip);
    // The whole target filled with `clear`, clip or none.
    void Clear(Color clear);
    SDL_Texture* Find(TextureId id) const;
    SDL_Texture* ScaledFor(TextureId id, SDL_Texture* source, int width, int height);
    // The kept copy of `source`'s part scaled to the target of `call`, when drawing it gives
    // the very pixels drawing `call` gives; null otherwise.
    SDL_Texture* SmallCopyFor(TextureId id, const Pending& call);
    // `source`'s part `part` (or all of it) scaled to `width` x `height`, alpha included,
    // the way SDL scales it on the fly.
    SDL_Texture* MakeScaled(SDL_Texture* source, const SDL_Rect* part, int width, int height);
    // Copies not drawn for a while are let go.
    void SweepSmallCopies();
    void ForgetSmall(SmallCopy& copy);
    void DropScaled(TextureId id);
    // A large opaque picture keeps a copy in the screen's own pixel format (or loses it,
    // given an empty image).
    void MakeScreenCopy(TextureId id, const Image& image);
    void CaptureFrame();

    SDL_Renderer* renderer_ = nullptr;
    SDL_Window* window_ = nullptr;
    // In the window's own pixel format, so a copy is exact.
    SDL_Texture* layers_[kLayers] = {};
    Vector2Int layerSizes_[kLayers];
    int drawingLayer_ = -1;  // the layer being drawn, -1 when none
    // Counts the scaled copies made: a layer drawn again in part only while none was made
    // since it was drawn whole (-1: one was made while it was drawn).
    long waysMade_ = 0;
    long layerWays_[kLayers] = {-1, -1};
    LayerCounts layerCounts_;
    bool software_ = false;
    bool keepFrames_ = false;
    uint64_t framesFinished_ = 0;
    Vector2Int finishedSize_;     // the output's size when the last frame was finished
    bool waysChanged_ = true;     // a scaled copy was made since the last whole frame began
    Image lastFrame_;
    std::unordered_map<TextureId, SDL_Texture*> textures_;
    std::unordered_map<TextureId, ScaledCopy> scaled_;
    std::unordered_map<SmallKey, SmallCopy, SmallKeyHash> small_;
    bool smallCopies_ = true;
    long smallPixels_ = 0;  // of the copies kept
    std::unordered_set<TextureId> opaque_;
    std::unordered_map<TextureId, SDL_Texture*> screenCopies_;
    std::unordered_map<TextureId, OpaqueRuns> runs_;  // pictures with some pixels of alpha 255
    bool culling_ = true;
    ClipBox clip_;  // the clip the calls kept now are drawn under
    std::vector<Pending> pending_;
    std::vector<Pending> held_;  // the screen's clear while a layer is drawn
    std::vector<CullItem> items_;
    OcclusionCuller culler_;
    TextureId nextId_ = 1;
};

}  // namespace platform
