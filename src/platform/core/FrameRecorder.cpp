#include "platform/core/FrameRecorder.h"

namespace platform {

TextureId FrameRecorder::CreateTexture(const Image& image) {
    texturesChanged_ = true;
    return real_.CreateTexture(image);
}

void FrameRecorder::UpdateTexture(TextureId id, const Image& image) {
    texturesChanged_ = true;
    ForgetLayer(id);
    real_.UpdateTexture(id, image);
}

void FrameRecorder::DestroyTexture(TextureId id) {
    texturesChanged_ = true;
    ForgetLayer(id);
    real_.DestroyTexture(id);
}

void FrameRecorder::ForgetLayer(TextureId changed) {
    if (layerKept_ && layerTextures_.count(changed)) layerKept_ = false;
}

void FrameRecorder::BeginFrame(Color clear) {
    calls_.clear();
    clear_ = clear;
}

bool FrameRecorder::Same(const Call& a, const Call& b) {
    if (a.index() != b.index()) return false;
    if (const auto* q = std::get_if<DrawQuad>(&a)) {
        const DrawQuad& r = std::get<DrawQuad>(b);
        return q->texture == r.texture && q->src == r.src && q->center == r.center && q->size == r.size &&
               q->rotationDeg == r.rotationDeg && q->tint == r.tint;
    }
    if (const auto* f = std::get_if<Fill>(&a)) return *f == std::get<Fill>(b);
    return std::get<Clip>(a) == std::get<Clip>(b);
}

size_t FrameRecorder::CommonStart(const std::vector<Call>& a, const std::vector<Call>& b) {
    size_t n = 0;
    while (n < a.size() && n < b.size() && Same(a[n], b[n])) ++n;
    return n;
}

void FrameRecorder::Replay(size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
        const Call& call = calls_[i];
        if (const auto* q = std::get_if<DrawQuad>(&call)) real_.Draw(*q);
        else if (const auto* f = std::get_if<Fill>(&call)) real_.FillRect(f->r, f->c);
        else real_.SetClip(std::get<Clip>(call).r);
    }
}

size_t FrameRecorder::UseLayer() {
    // Fewer calls than this cost about what the layer's copy costs.
    constexpr size_t kLeastCallsKept = 32;
    const size_t steady = anyDrawn_ && clear_ == drawnClear_ ? CommonStart(calls_, drawn_) : 0;
    const bool layerFits = layerKept_ && clear_ == layerClear_ && layer_.size() <= calls_.size() &&
                           CommonStart(calls_, layer_) == layer_.size();
    size_t covered = 0;
    if (layerFits && steady < layer_.size() + kLeastCallsKept && real_.DrawLayer()) {
        covered = layer_.size();
    } else if (steady >= kLeastCallsKept && real_.BeginLayer(clear_)) {
        // The calls this frame shares with the last one held still over two frames: the
        // next ones will most likely begin the same way too.
        Replay(0, steady);
        real_.EndLayer();
        layer_.assign(calls_.begin(), calls_.begin() + static_cast<long>(steady));
        layerTextures_.clear();
        for (const Call& call : layer_)
            if (const auto* q = std::get_if<DrawQuad>(&call)) layerTextures_.insert(q->texture);
        layerClear_ = clear_;
        layerKept_ = true;
        covered = steady;
    } else {
        layerKept_ = layerKept_ && layerFits;
        return 0;
    }
    // The layer went on with the clip off; the calls after it expect the clip they set.
    for (size_t i = covered; i-- > 0;)
        if (const auto* clip = std::get_if<Clip>(&calls_[i])) {
            real_.SetClip(clip->r);
            break;
        }
    return covered;
}

bool FrameRecorder::Finish() {
    bool same = anyDrawn_ && !force_ && !texturesChanged_ && clear_ == drawnClear_ && calls_.size() == drawn_.size();
    for (size_t i = 0; same && i < calls_.size(); ++i) same = Same(calls_[i], drawn_[i]);
    if (same) return false;
    real_.BeginFrame(clear_);
    Replay(UseLayer(), calls_.size());
    real_.EndFrame();
    drawn_.swap(calls_);
    drawnClear_ = clear_;
    texturesChanged_ = false;
    anyDrawn_ = true;
    return true;
}

}  // namespace platform
