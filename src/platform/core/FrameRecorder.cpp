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
    for (Layer& layer : layers_)
        if (layer.kept && layer.textures.count(changed)) layer.kept = false;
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

bool FrameRecorder::Fits(int slot) const {
    const Layer& layer = layers_[slot];
    return layer.kept && clear_ == layer.clear && layer.calls.size() <= calls_.size() &&
           CommonStart(calls_, layer.calls) == layer.calls.size();
}

bool FrameRecorder::Keep(int slot, int base, size_t to) {
    Layer& layer = layers_[slot];
    layer.kept = false;
    if (!real_.BeginLayer(clear_, slot)) return false;
    const size_t from = base >= 0 && real_.DrawLayer(base) ? layers_[base].calls.size() : 0;
    RestoreClip(from);
    Replay(from, to);
    real_.EndLayer();
    layer.calls.assign(calls_.begin(), calls_.begin() + static_cast<long>(to));
    layer.textures.clear();
    for (const Call& call : layer.calls)
        if (const auto* q = std::get_if<DrawQuad>(&call)) layer.textures.insert(q->texture);
    layer.clear = clear_;
    layer.kept = true;
    return true;
}

size_t FrameRecorder::UseLayer() {
    // Fewer calls than this cost about what the layer's copy costs.
    constexpr size_t kLeastCallsKept = 32;
    const size_t steady = anyDrawn_ && clear_ == drawnClear_ ? CommonStart(calls_, drawn_) : 0;
    // A layer this frame does not begin with is drawn again where the calls it held
    // differ from this frame's (a tile taken, the box's tiles after a merge), when that is
    // a small part drawn exactly there; otherwise it is let go.
    int shorter = -1, longer = -1;
    for (int slot = 0; slot < kLayers; ++slot) {
        if (!Fits(slot) && !PatchLayer(slot)) {
            layers_[slot].kept = false;
            continue;
        }
        const size_t size = layers_[slot].calls.size();
        if (shorter < 0 || size < layers_[shorter].calls.size()) shorter = slot;
        if (longer < 0 || size >= layers_[longer].calls.size()) longer = slot;
    }
    size_t covered = 0;
    if (longer >= 0 && steady < layers_[longer].calls.size() + kLeastCallsKept && real_.DrawLayer(longer)) {
        covered = layers_[longer].calls.size();
    } else if (steady >= kLeastCallsKept) {
        // The calls this frame shares with the last one held still over two frames: the
        // next ones will most likely begin the same way too. The new layer is drawn over
        // the shorter one kept, which stays (the board under the box, under the tiles a
        // tap or a merge changes next), or from the background up.
        const int base = shorter;
        const int slot = base == 0 ? 1 : 0;
        if (!Keep(slot, base, steady)) return 0;
        if (!real_.DrawLayer(slot)) return 0;
        covered = layers_[slot].calls.size();
    } else {
        return 0;
    }
    RestoreClip(covered);
    return covered;
}

void FrameRecorder::RestoreClip(size_t covered) {
    // A layer goes on with the clip off; the calls after it expect the clip they set.
    for (size_t i = covered; i-- > 0;)
        if (const auto* clip = std::get_if<Clip>(&calls_[i])) {
            real_.SetClip(clip->r);
            break;
        }
}

bool FrameRecorder::ChangedParts(const std::vector<Call>& old, bool layer, size_t& end, std::vector<Rect>& out) const {
    const Vector2Int screen = real_.OutputSize();
    const Box whole{0, 0, screen.x, screen.y};
    // The calls of the two lists lined up, each run of calls that differ taken as changed:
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
    // A call found in both is the same pixels only under the same clip in both lists.
    Rect oldClip, newClip;
    bool clipChanged = false;
    const auto changed = [&](const Call& call, Rect& clip) {
        if (const auto* q = std::get_if<DrawQuad>(&call)) add(Around(*q).Cut(whole));
        else if (const auto* f = std::get_if<Fill>(&call))
            add(Around(f->r.x, f->r.y, f->r.x + f->r.width, f->r.y + f->r.height, 1).Cut(whole));
        else
            clip = std::get<Clip>(call).r;
    };
    // A layer takes as many of the new calls as line up with the calls it held.
    size_t i = 0, j = 0;
    const auto more = [&] { return layer ? i < old.size() : i < old.size() || j < calls_.size(); };
    while (more() && !clipChanged) {
        if (i < old.size() && j < calls_.size() && Same(old[i], calls_[j])) {
            if (const auto* c = std::get_if<Clip>(&calls_[j])) oldClip = newClip = c->r;
            else clipChanged = !(oldClip == newClip);
            ++i, ++j;
            continue;
        }
        size_t skipOld = 0, skipNew = 0;
        for (size_t k = 1; k <= kLookAhead && !skipOld && !skipNew; ++k) {
            if (j < calls_.size() && i + k < old.size() && Same(old[i + k], calls_[j])) skipOld = k;
            else if (i < old.size() && j + k < calls_.size() && Same(old[i], calls_[j + k])) skipNew = k;
        }
        if (!skipOld && !skipNew) skipOld = skipNew = 1;  // one call put in the place of another
        for (size_t k = 0; k < skipOld && i < old.size(); ++k) changed(old[i++], oldClip);
        for (size_t k = 0; k < skipNew && j < calls_.size(); ++k) changed(calls_[j++], newClip);
    }
    if (clipChanged) return false;
    // Past a third of the screen the drawing over the parts costs about what the whole costs.
    long area = 0;
    for (const Box& p : parts) area += p.Area();
    if (parts.empty() || area * 3 > whole.Area()) return false;
    for (size_t n = 0; n < j; ++n)
        if (const auto* q = std::get_if<DrawQuad>(&calls_[n])) {
            const Box around = Around(*q);
            for (const Box& p : parts)
                if (around.Meets(p) && !real_.ClipsExactly(*q)) return false;
        }
    end = j;
    out.clear();
    for (const Box& b : parts)
        out.push_back(Rect{static_cast<float>(b.x0), static_cast<float>(b.y0), static_cast<float>(b.x1 - b.x0),
                           static_cast<float>(b.y1 - b.y0)});
    return true;
}

void FrameRecorder::ReplayInPart(Rect part, size_t end) {
    const Box dirty = Around(part.x, part.y, part.x + part.width, part.y + part.height, 0);
    const auto asRect = [](const Box& b) {
        return Rect{static_cast<float>(b.x0), static_cast<float>(b.y0), static_cast<float>(b.x1 - b.x0),
                    static_cast<float>(b.y1 - b.y0)};
    };
    Box clip = dirty;  // where the calls draw now: their own clip within the changed part
    for (size_t n = 0; n < end; ++n) {
        const Call& call = calls_[n];
        if (const auto* c = std::get_if<Clip>(&call)) {
            // The renderer's clip takes every pixel its rectangle touches.
            clip = c->r.width <= 0 ? dirty : Around(c->r.x, c->r.y, c->r.x + c->r.width, c->r.y + c->r.height, 0).Cut(dirty);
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

bool FrameRecorder::DrawChangedPart() {
    if (!anyDrawn_ || force_ || texturesChanged_ || !(clear_ == drawnClear_) || real_.FramesFinished() != finishedAt_)
        return false;
    size_t end = 0;
    std::vector<Rect> parts;
    if (!ChangedParts(drawn_, false, end, parts)) return false;
    for (size_t n = 0; n < parts.size(); ++n) {
        if (!real_.BeginPartialFrame(parts[n], clear_)) {
            if (n == 0) return false;
            // The screen holds some parts of the new frame already: draw it whole.
            real_.BeginFrame(clear_);
            Replay(0, calls_.size());
            break;
        }
        ReplayInPart(parts[n], end);
    }
    real_.EndFrame();
    return true;
}

bool FrameRecorder::PatchLayer(int slot) {
    Layer& layer = layers_[slot];
    if (!layer.kept || !(clear_ == layer.clear)) return false;
    size_t end = 0;
    std::vector<Rect> parts;
    if (!ChangedParts(layer.calls, true, end, parts)) return false;
    bool begun = false;
    for (const Rect& part : parts) {
        if (!real_.BeginLayerPart(slot, part, clear_)) {
            if (begun) real_.EndLayer();
            // Some parts of the layer hold the new calls already.
            layer.kept = false;
            return false;
        }
        begun = true;
        ReplayInPart(part, end);
    }
    real_.EndLayer();
    layer.calls.assign(calls_.begin(), calls_.begin() + static_cast<long>(end));
    layer.textures.clear();
    for (const Call& call : layer.calls)
        if (const auto* q = std::get_if<DrawQuad>(&call)) layer.textures.insert(q->texture);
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
