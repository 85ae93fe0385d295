#include "platform/core/FrameRecorder.h"

namespace platform {

TextureId FrameRecorder::CreateTexture(const Image& image) {
    texturesChanged_ = true;
    return real_.CreateTexture(image);
}

void FrameRecorder::UpdateTexture(TextureId id, const Image& image) {
    texturesChanged_ = true;
    real_.UpdateTexture(id, image);
}

void FrameRecorder::DestroyTexture(TextureId id) {
    texturesChanged_ = true;
    real_.DestroyTexture(id);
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

bool FrameRecorder::Finish() {
    bool same = anyDrawn_ && !force_ && !texturesChanged_ && clear_ == drawnClear_ && calls_.size() == drawn_.size();
    for (size_t i = 0; same && i < calls_.size(); ++i) same = Same(calls_[i], drawn_[i]);
    if (same) return false;
    real_.BeginFrame(clear_);
    for (const Call& call : calls_) {
        if (const auto* q = std::get_if<DrawQuad>(&call)) real_.Draw(*q);
        else if (const auto* f = std::get_if<Fill>(&call)) real_.FillRect(f->r, f->c);
        else real_.SetClip(std::get<Clip>(call).r);
    }
    real_.EndFrame();
    drawn_.swap(calls_);
    drawnClear_ = clear_;
    texturesChanged_ = false;
    anyDrawn_ = true;
    return true;
}

}  // namespace platform
