#pragma once
// Stands in front of the real renderer for one frame and keeps the frame's drawing calls
// instead of drawing them. When a frame asks for exactly what the last one drew (no quad,
// fill or clip differs and no texture changed), nothing is drawn or presented: a game
// at rest on a screen no longer redraws the same picture sixty times a second. Textures
// are made at once on the real renderer (their ids are needed while the frame is built).
// A frame that begins with many calls exactly as the last frame drawn began (a board of
// hundreds of tiles at rest under a tile in flight or a running clock) has that part kept
// in a layer where the renderer can keep one: later frames that begin the same way copy
// the layer and draw only the rest. A layer the frame no longer begins with (a tile taken
// from the board, the box's tiles after a merge) is drawn again only where its calls
// changed, where that part is small and drawn exactly there; otherwise a new one is drawn
// over the shorter layer kept beside it, not from the background up. A frame that differs from the last one only in a small
// part of the screen (a tile taken, a face shown) is drawn there alone, over the last frame
// kept on screen, where the renderer can draw every call that lands there exactly as it
// would draw it whole.
#include <unordered_set>
#include <variant>
#include <vector>

#include "platform/core/Backend.h"

namespace platform {

class FrameRecorder : public IRenderer {
public:
    explicit FrameRecorder(IRenderer& real) : real_(real) {}

    // Starts keeping a frame. With `force` the frame is drawn whatever it holds.
    void Start(bool force) { force_ = force; }
    // Draws and presents the frame kept since Start when it differs from the last one
    // drawn; returns whether it did.
    bool Finish();

    TextureId CreateTexture(const Image& image) override;
    void UpdateTexture(TextureId id, const Image& image) override;
    void DestroyTexture(TextureId id) override;
    void BeginFrame(Color clear) override;
    void Draw(const DrawQuad& quad) override { calls_.emplace_back(quad); }
    void FillRect(Rect r, Color c) override { calls_.emplace_back(Fill{r, c}); }
    void SetClip(Rect r) override { calls_.emplace_back(Clip{r}); }
    void EndFrame() override {}
    bool ReadPixels(Image& out) override { return real_.ReadPixels(out); }
    Vector2Int OutputSize() const override { return real_.OutputSize(); }
    bool ClipsExactly(const DrawQuad& quad) const override { return real_.ClipsExactly(quad); }
    uint64_t FramesFinished() const override { return real_.FramesFinished(); }

private:
    struct Fill {
        Rect r;
        Color c;
        bool operator==(const Fill&) const = default;
    };
    struct Clip {
        Rect r;
        bool operator==(const Clip&) const = default;
    };
    using Call = std::variant<DrawQuad, Fill, Clip>;
    static bool Same(const Call& a, const Call& b);
    // How many calls `a` and `b` share from their start.
    static size_t CommonStart(const std::vector<Call>& a, const std::vector<Call>& b);
    void Replay(size_t from, size_t to);
    // Draws the first calls of this frame from a kept layer, or keeps them in a new one;
    // returns how many calls the layer covered (0: none).
    size_t UseLayer();
    // Whether this frame begins with every call kept layer `slot` holds.
    bool Fits(int slot) const;
    // Keeps the first `to` calls of this frame in layer `slot`, drawn over kept layer `base`
    // (-1: from the clear up); false when the renderer cannot.
    bool Keep(int slot, int base, size_t to);
    // Sets the clip the calls after the first `covered` expect, after a layer put them on.
    void RestoreClip(size_t covered);
    void ForgetLayer(TextureId changed);
    // Draws this frame over the last one inside the part of the screen where they differ,
    // when that part is small and drawn exactly there; returns whether it did.
    bool DrawChangedPart();
    // The parts of the screen (up to a few) where this frame's calls differ from `old`,
    // when they are small and every call meeting them is drawn exactly there; `end` is
    // how many of this frame's calls line up with `old` (all of them, unless `layer`: as
    // many as line up with the calls `old` holds).
    bool ChangedParts(const std::vector<Call>& old, bool layer, size_t& end, std::vector<Rect>& parts) const;
    // Draws this frame's first `end` calls again within `part`.
    void ReplayInPart(Rect part, size_t end);
    // Draws kept layer `slot` again where its calls differ from this frame's, so that it
    // holds this frame's first calls; false when that is not a small part drawn exactly.
    bool PatchLayer(int slot);

    IRenderer& real_;
    std::vector<Call> calls_, drawn_;
    Color clear_, drawnClear_;
    struct Layer {
        std::vector<Call> calls;  // the calls it holds
        std::unordered_set<TextureId> textures;
        Color clear;
        bool kept = false;
    };
    Layer layers_[kLayers];
    bool force_ = true;
    bool texturesChanged_ = true;
    bool anyDrawn_ = false;
    uint64_t finishedAt_ = 0;  // the real renderer's count of frames after the last one we drew
};

}  // namespace platform
