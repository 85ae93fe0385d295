#include "platform/core/FrameRecorder.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Pixel bounds [x0, x1) x [y0, y1); empty when x1 <= x0 or y1 <= y0.
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    void Add(const Box& b) {
        if (b.Empty()) return;
        if (Empty()) {
            *this = b;
            return;
        }
        x0 = std::min(x0, b.x0), y0 = std::min(y0, b.y0), x1 = std::max(x1, b.x1), y1 = std::max(y1, b.y1);
    }
    Box Cut(const Box& b) const { return {std::max(x0, b.x0), std::max(y0, b.y0), std::min(x1, b.x1), std::min(y1, b.y1)}; }
    bool Meets(const Box& b) const { return !Cut(b).Empty(); }
    long Area() const { return Empty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
};

// The pixels a rectangle touches, a margin of `pad` pixels round it.
Box Around(float left, float top, float right, float bottom, int pad) {
    return {static_cast<int>(std::floor(left)) - pad, static_cast<int>(std::floor(top)) - pad,
            static_cast<int>(std::ceil(right)) + pad, static_cast<int>(std::ceil(bottom)) + pad};
}

// Everywhere a quad may leave a pixel: turned, it stays within the circle round its corners;
// two pixels more for filtering and rounding at its edges.
Box Around(const DrawQuad& q) {
    float hw = std::fabs(q.size.x) / 2, hh = std::fabs(q.size.y) / 2;
    if (q.rotationDeg != 0) hw = hh = std::hypot(hw, hh);
    return Around(q.center.x - hw, q.center.y - hh, q.center.x + hw, q.center.y + hh, 2);
}

}  // namespace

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

bool FrameRecorder::DrawChangedPart() {
    if (!anyDrawn_ || force_ || texturesChanged_ || !(clear_ == drawnClear_) || real_.FramesFinished() != finishedAt_)
        return false;
    const Vector2Int screen = real_.OutputSize();
    const Box whole{0, 0, screen.x, screen.y};
    // The calls of the two frames lined up, each run of calls that differ taken as changed:
    // wherever the old ones drew and the new ones draw. A call found again a few places on
    // (a tile gone from the board, a face put on) lines the rest up again.
    constexpr size_t kLookAhead = 8;
    // Up to a few separate parts (a tile taken high on the board, the same tile landing in
    // the box below): the two nearest are joined when there would be more.
    constexpr size_t kParts = 4;
    std::vector<Box> parts;
    const auto add = [&](const Box& b) {
        if (b.Empty()) return;
        for (Box& p : parts)
            if (p.Meets(b)) {
                p.Add(b);
                return;
            }
        parts.push_back(b);
        if (parts.size() <= kParts) return;
        size_t bestA = 0, bestB = 1;
        long bestGrowth = -1;
        for (size_t a = 0; a < parts.size(); ++a)
            for (size_t c = a + 1; c < parts.size(); ++c) {
                Box joined = parts[a];
                joined.Add(parts[c]);
                const long growth = joined.Area() - parts[a].Area() - parts[c].Area();
                if (bestGrowth < 0 || growth < bestGrowth) bestGrowth = growth, bestA = a, bestB = c;
            }
        parts[bestA].Add(parts[bestB]);
        parts.erase(parts.begin() + static_cast<long>(bestB));
    };
    // A call found in both is the same pixels only under the same clip in both frames.
    Rect oldClip, newClip;
    bool clipChanged = false;
    const auto changed = [&](const Call& call, Rect& clip) {
        if (const auto* q = std::get_if<DrawQuad>(&call)) add(Around(*q).Cut(whole));
        else if (const auto* f = std::get_if<Fill>(&call))
            add(Around(f->r.x, f->r.y, f->r.x + f->r.width, f->r.y + f->r.height, 1).Cut(whole));
        else
            clip = std::get<Clip>(call).r;
    };
    size_t i = 0, j = 0;
    while ((i < drawn_.size() || j < calls_.size()) && !clipChanged) {
        if (i < drawn_.size() && j < calls_.size() && Same(drawn_[i], calls_[j])) {
            if (const auto* c = std::get_if<Clip>(&calls_[j])) oldClip = newClip = c->r;
            else clipChanged = !(oldClip == newClip);
            ++i, ++j;
            continue;
        }
        size_t skipOld = 0, skipNew = 0;
        for (size_t k = 1; k <= kLookAhead && !skipOld && !skipNew; ++k) {
            if (j < calls_.size() && i + k < drawn_.size() && Same(drawn_[i + k], calls_[j])) skipOld = k;
            else if (i < drawn_.size() && j + k < calls_.size() && Same(drawn_[i], calls_[j + k])) skipNew = k;
        }
        if (!skipOld && !skipNew) skipOld = skipNew = 1;  // one call put in the place of another
        for (size_t k = 0; k < skipOld && i < drawn_.size(); ++k) changed(drawn_[i++], oldClip);
        for (size_t k = 0; k < skipNew && j < calls_.size(); ++k) changed(calls_[j++], newClip);
    }
    if (clipChanged) return false;
    // Past a third of the screen the drawing over the parts costs about what the whole costs.
    long area = 0;
    for (const Box& p : parts) area += p.Area();
    if (parts.empty() || area * 3 > whole.Area()) return false;
    for (const Call& call : calls_)
        if (const auto* q = std::get_if<DrawQuad>(&call)) {
            const Box around = Around(*q);
            for (const Box& p : parts)
                if (around.Meets(p) && !real_.ClipsExactly(*q)) return false;
        }
    const auto asRect = [](const Box& b) {
        return Rect{static_cast<float>(b.x0), static_cast<float>(b.y0), static_cast<float>(b.x1 - b.x0),
                    static_cast<float>(b.y1 - b.y0)};
    };
    for (size_t n = 0; n < parts.size(); ++n) {
        const Box dirty = parts[n];
        if (!real_.BeginPartialFrame(asRect(dirty), clear_)) {
            if (n == 0) return false;
            // The screen holds some parts of the new frame already: draw it whole.
            real_.BeginFrame(clear_);
            Replay(0, calls_.size());
            break;
        }
        Box clip = dirty;  // where the calls draw now: their own clip within the changed part
        for (const Call& call : calls_) {
            if (const auto* c = std::get_if<Clip>(&call)) {
                // The renderer's clip takes every pixel its rectangle touches.
                clip = c->r.width <= 0 ? dirty
                                       : Around(c->r.x, c->r.y, c->r.x + c->r.width, c->r.y + c->r.height, 0).Cut(dirty);
                if (!clip.Empty()) real_.SetClip(asRect(clip));
            } else if (clip.Empty()) {
                continue;
            } else if (const auto* q = std::get_if<DrawQuad>(&call)) {
                if (Around(*q).Meets(clip)) real_.Draw(*q);
            } else {
                const Fill& f = std::get<Fill>(call);
                if (Around(f.r.x, f.r.y, f.r.x + f.r.width, f.r.y + f.r.height, 1).Meets(clip)) real_.FillRect(f.r, f.c);
            }
        }
    }
    real_.EndFrame();
    return true;
}

bool FrameRecorder::Finish() {
    bool same = anyDrawn_ && !force_ && !texturesChanged_ && clear_ == drawnClear_ && calls_.size() == drawn_.size();
    for (size_t i = 0; same && i < calls_.size(); ++i) same = Same(calls_[i], drawn_[i]);
    if (same) return false;
    if (!DrawChangedPart()) {
        real_.BeginFrame(clear_);
        Replay(UseLayer(), calls_.size());
        real_.EndFrame();
    }
    finishedAt_ = real_.FramesFinished();
    drawn_.swap(calls_);
    drawnClear_ = clear_;
    texturesChanged_ = false;
    anyDrawn_ = true;
    return true;
}

}  // namespace platform
