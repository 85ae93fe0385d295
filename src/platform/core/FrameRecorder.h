#pragma once
// Stands in front of the real renderer for one frame and keeps the frame's drawing calls
// instead of drawing them. When a frame asks for exactly what the last one drew (no quad,
// fill or clip differs and no texture changed), nothing is drawn or presented: a game
// at rest on a screen no longer redraws the same picture sixty times a second. Textures
// are made at once on the real renderer (their ids are needed while the frame is built).
// A frame that begins with many calls exactly as the last frame drawn began (a board of
// hundreds of tiles at rest under a tile in flight or a running clock) has that part kept
// in a layer where the renderer can keep one: later frames that begin the same way copy
// the layer and draw only the rest. A frame that differs from the last one only in a small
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
    // Draws the first calls of this frame from the kept layer, or keeps them in a new one;
    // returns how many calls the layer covered (0: none).
    size_t UseLayer();
    void ForgetLayer(TextureId changed);
    // Draws this frame over the last one inside the part of the screen where they differ,
    // when that part is small and drawn exactly there; returns whether it did.
    bool DrawChangedPart();

    IRenderer& real_;
    std::vector<Call> calls_, drawn_;
    Color clear_, drawnClear_;
    std::vector<Call> layer_;  // the calls the kept layer holds
    std::unordered_set<TextureId> layerTextures_;
    Color layerClear_;
    bool layerKept_ = false;
    bool force_ = true;
    bool texturesChanged_ = true;
    bool anyDrawn_ = false;
    uint64_t finishedAt_ = 0;  // the real renderer's count of frames after the last one we drew
};

}  // namespace platform
