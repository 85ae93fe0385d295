#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/core/Log.h"

namespace platform {
namespace {

// Values outside 0..1 are clamped before rounding, so a tint of 1.2 gives 255 instead of wrapping;
// 0.5 gives 127.5, rounded to 128.
uint8_t Channel(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// Falling back to software is logged but is not an error; it throws only when the software
// renderer cannot be made either. The caller owns the result.
SDL_Renderer* MakeRenderer(SDL_Window* window, bool software) {
    if (!software) {
        SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (accelerated != nullptr) return accelerated;
        Log::Info(std::string("no accelerated renderer (") + SDL_GetError() + "), drawing in software");
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) throw std::runtime_error(std::string("cannot create a renderer: ") + SDL_GetError());
    return renderer;
}

// RGBA32 means the bytes lie in memory as R, G, B, A on either byte order, as Image stores them.
// On null, SDL_GetError still holds the reason for the caller to log.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, const Image& image) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (texture == nullptr) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
    return texture;
}

// The screen's own pixel format (the kept layer's and the window surface's).
Uint32 ScreenFormat(SDL_Window* window) {
    const Uint32 format = SDL_GetWindowPixelFormat(window);
    return format == SDL_PIXELFORMAT_UNKNOWN ? static_cast<Uint32>(SDL_PIXELFORMAT_RGB888) : format;
}

// Alpha is every fourth byte, starting at index 3. An image without pixels would count as opaque,
// so callers check Drawable first.
bool FullyOpaque(const Image& image) {
    for (size_t i = 3; i < image.pixels.size(); i += 4)
        if (image.pixels[i] != 255) return false;
    return true;
}

// SDL_UpdateTexture gets a bare pointer and reads height rows of width * 4 bytes, so a shorter
// buffer would be read past its end. A 10 x 10 image must hold exactly 400 bytes.
bool Drawable(const Image& image) {
    return !image.Empty() && image.pixels.size() == static_cast<size_t>(image.width) * image.height * 4;
}

}  // namespace

struct SdlRenderer::Pending {
    SDL_Texture* texture = nullptr;
    bool clear = false;  // with no texture: the whole target filled, not blended
    SDL_Rect source{};
    bool hasSource = false;
    SDL_FRect target{};  // the copy's target, or the rectangle filled
    double angle = 0;
    int flip = SDL_FLIP_NONE;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    ClipBox clip;
    const OpaqueRuns* runs = nullptr;  // the picture's pixels of alpha 255, when known
};

SdlRenderer::SdlRenderer(SDL_Window* window, bool software) : window_(window) {
    // Linear filtering: pictures are drawn at many scales and nearest sampling shimmers.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    renderer_ = MakeRenderer(window, software);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    Log::Info(std::string("renderer: ") + (info.name != nullptr ? info.name : "unknown"));
}

SdlRenderer::~SdlRenderer() {
    for (SDL_Texture* layer : layers_)
        if (layer) SDL_DestroyTexture(layer);
    for (auto& [id, copy] : scaled_)
        if (copy.texture) SDL_DestroyTexture(copy.texture);
    for (auto& [key, copy] : small_)
        if (copy.texture) SDL_DestroyTexture(copy.texture);
    for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
    for (auto& [id, texture] : screenCopies_) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer_);
}

TextureId SdlRenderer::CreateTexture(const Image& image) {
    if (!Drawable(image)) {
        Log::Error("cannot make a texture of an empty or malformed image");
        return 0;
    }
    SDL_Texture* texture = MakeTexture(renderer_, image);
    if (texture == nullptr) {
        Log::Error(std::string("cannot make a texture: ") + SDL_GetError());
        return 0;
    }
    const TextureId id = nextId_++;
    textures_[id] = texture;
    // An opaque picture (a background) is copied, not blended: a plain copy of a whole
    // screen costs a fraction of blending it.
    if (FullyOpaque(image)) opaque_.insert(id);
    else if (OpaqueRuns runs(image); !runs.Empty()) runs_[id] = std::move(runs);
    MakeScreenCopy(id, image);
    return id;
}

void SdlRenderer::UpdateTexture(TextureId id, const Image& image) {
    Flush();
    DropScaled(id);
    auto found = textures_.find(id);
    if (found == textures_.end() || !Drawable(image)) return;
    int width = 0, height = 0;
    SDL_QueryTexture(found->second, nullptr, nullptr, &width, &height);
    runs_.erase(id);
    if (FullyOpaque(image)) opaque_.insert(id);
    else opaque_.erase(id);
    if (OpaqueRuns runs(image); !opaque_.count(id) && !runs.Empty()) runs_[id] = std::move(runs);
    MakeScreenCopy(id, image);
    if (width == image.width && height == image.height) {
        SDL_UpdateTexture(found->second, nullptr, image.pixels.data(), image.width * 4);
        return;
    }
    SDL_Texture* replacement = MakeTexture(renderer_, image);
    if (replacement == nullptr) {
        Log::Error(std::string("cannot resize a texture: ") + SDL_GetError());
        return;
    }
    SDL_DestroyTexture(found->second);
    found->second = replacement;
}

void SdlRenderer::DestroyTexture(TextureId id) {
    Flush();
    DropScaled(id);
    opaque_.erase(id);
    runs_.erase(id);
    MakeScreenCopy(id, Image());
    auto found = textures_.find(id);
    if (found == textures_.end()) return;
    SDL_DestroyTexture(found->second);
    textures_.erase(found);
}

void SdlRenderer::BeginFrame(Color clear) {
    Flush();
    held_.clear();
    waysChanged_ = false;
    clip_ = {};
    SDL_RenderSetClipRect(renderer_, nullptr);
    Clear(clear);
}

void SdlRenderer::Clear(Color clear) {
    Pending call;
    call.clear = true;
    call.r = Channel(clear.r), call.g = Channel(clear.g), call.b = Channel(clear.b);
    const Vector2Int size = OutputSize();
    call.target = {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
    // Kept, the clear is left out where the first pictures (a background) cover it.
    if (software_ && culling_) pending_.push_back(call);
    else Submit(call);
}

void SdlRenderer::Draw(const DrawQuad& quad) {
    SDL_Texture* texture = Find(quad.texture);
    if (texture == nullptr || quad.size.x == 0 || quad.size.y == 0) return;
    bool whole = quad.src.width <= 0;
    if (!whole) {
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        whole = quad.src.x == 0 && quad.src.y == 0 && quad.src.width == static_cast<float>(tw) &&
                quad.src.height == static_cast<float>(th);
    }
    Pending call;
    call.texture = texture;
    call.clip = clip_;
    SDL_Texture* copy = nullptr;
    if (software_ && whole && quad.rotationDeg == 0) {
        const int w = static_cast<int>(std::lround(std::fabs(quad.size.x)));
        const int h = static_cast<int>(std::lround(std::fabs(quad.size.y)));
        copy = ScaledFor(quad.texture, texture, w, h);
    }
    if (copy != nullptr) {
        call.texture = copy;
    } else {
        call.hasSource = quad.src.width > 0;
        call.source = {static_cast<int>(quad.src.x), static_cast<int>(quad.src.y), static_cast<int>(quad.src.width),
                       static_cast<int>(quad.src.height)};
        call.angle = quad.rotationDeg;
        auto found = runs_.find(quad.texture);
        if (found != runs_.end()) call.runs = &found->second;
    }
    // An opaque picture (a background) is copied, not blended: a plain copy of a whole
    // screen costs a fraction of blending it.
    const bool opaque = opaque_.count(quad.texture) != 0 && quad.tint.a >= 1.0f;
    call.blend = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    call.r = Channel(quad.tint.r), call.g = Channel(quad.tint.g), call.b = Channel(quad.tint.b);
    call.a = Channel(quad.tint.a);
    const float width = std::fabs(quad.size.x);
    const float height = std::fabs(quad.size.y);
    call.target = {quad.center.x - width / 2, quad.center.y - height / 2, width, height};
    if (quad.size.x < 0) call.flip |= SDL_FLIP_HORIZONTAL;
    if (quad.size.y < 0) call.flip |= SDL_FLIP_VERTICAL;
    // An opaque picture copied untinted at its own size comes from its copy in the
    // screen's format: a plain copy of rows instead of a conversion of every pixel.
    if (copy == nullptr && whole && call.blend == SDL_BLENDMODE_NONE && call.flip == SDL_FLIP_NONE && call.angle == 0 &&
        (call.r & call.g & call.b & call.a) == 255) {
        auto twin = screenCopies_.find(quad.texture);
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        if (twin != screenCopies_.end() && static_cast<int>(width) == tw && static_cast<int>(height) == th) {
            call.texture = twin->second;
            call.hasSource = false;
        }
    }
    if (copy == nullptr && call.texture == texture)
        if (SDL_Texture* small = SmallCopyFor(quad.texture, call)) {
            call.texture = small;
            call.hasSource = false;
            call.runs = nullptr;
        }
    if (software_ && culling_) pending_.push_back(call);
    else Submit(call);
}

void SdlRenderer::Submit(const Pending& call, bool unblended) {
    if (call.clear) {
        // What SDL_RenderClear leaves (the same colour mapped the same way), within the clip.
        const SDL_Rect whole{0, 0, static_cast<int>(call.target.w), static_cast<int>(call.target.h)};
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, call.r, call.g, call.b, 255);
        SDL_RenderFillRect(renderer_, &whole);
        return;
    }
    if (call.texture == nullptr) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, call.r, call.g, call.b, call.a);
        SDL_RenderFillRectF(renderer_, &call.target);
        return;
    }
    SDL_SetTextureBlendMode(call.texture, unblended ? SDL_BLENDMODE_NONE : call.blend);
    SDL_SetTextureColorMod(call.texture, call.r, call.g, call.b);
    SDL_SetTextureAlphaMod(call.texture, call.a);
    SDL_RenderCopyExF(renderer_, call.texture, call.hasSource ? &call.source : nullptr, &call.target, call.angle, nullptr,
                      static_cast<SDL_RendererFlip>(call.flip));
}

void SdlRenderer::SetCulling(bool on) {
    Flush();
    culling_ = on;
}

CullItem SdlRenderer::CullItemFor(const Pending& call, Vector2Int size) const {
    CullItem item;
    const PixelBox clip =
        call.clip.on ? PixelBox{call.clip.x, call.clip.y, call.clip.x + call.clip.w, call.clip.y + call.clip.h}
                     : PixelBox{0, 0, size.x, size.y};
    const SDL_FRect& t = call.target;
    // A call far off or not finite is drawn as it is, never planned round.
    constexpr float kFar = 1e6f;
    if (!(std::fabs(t.x) < kFar && std::fabs(t.y) < kFar && std::fabs(t.w) < kFar && std::fabs(t.h) < kFar)) {
        item.footprint = clip;
        return item;
    }
    const auto around = [&](float left, float top, float right, float bottom, int pad) {
        return PixelBox{static_cast<int>(std::floor(left)) - pad, static_cast<int>(std::floor(top)) - pad,
                        static_cast<int>(std::ceil(right)) + pad, static_cast<int>(std::ceil(bottom)) + pad}
            .Cut(clip);
    };
    if (call.clear) {
        item.footprint = clip;
        item.trimmable = true;
        item.hides = CullItem::Hides::Footprint;
        return item;
    }
    if (call.texture == nullptr) {  // a blended fill, at least a pixel wide
        item.footprint = around(t.x, t.y, std::max(t.x + t.w, t.x + 1), std::max(t.y + t.h, t.y + 1), 1);
        return item;
    }
    if (call.flip != SDL_FLIP_NONE || call.angle != 0) {
        // Turned, it stays within the circle round its corners.
        const float radius = std::hypot(t.w / 2, t.h / 2);
        const float cx = t.x + t.w / 2, cy = t.y + t.h / 2;
        item.footprint = around(cx - radius, cy - radius, cx + radius, cy + radius, 2);
        return item;
    }
    // A plain copy: SDL truncates the target to whole pixels and copies the source as it
    // is when the sizes then agree, cut by the clip and the target's edges.
    int tw = 0, th = 0;
    SDL_QueryTexture(call.texture, nullptr, nullptr, &tw, &th);
    SDL_Rect source{0, 0, tw, th};
    if (call.hasSource && !SDL_IntersectRect(&call.source, &source, &source)) return item;  // draws nothing
    const int x = static_cast<int>(t.x), y = static_cast<int>(t.y);
    const int w = static_cast<int>(t.w), h = static_cast<int>(t.h);
    if (w != source.w || h != source.h) {
        item.footprint = PixelBox{x - 1, y - 1, x + w + 1, y + h + 1}.Cut(clip);
        return item;
    }
    item.footprint = PixelBox{x, y, x + w, y + h}.Cut(clip);
    item.trimmable = true;
    // Where the source's alpha is 255 (or without blending), a copy leaves the source's
    // colour times the colour tint whatever lay there: SDL's blenders take the source as it
    // is at full alpha, and what a target keeps as its own alpha never shows.
    if (call.blend == SDL_BLENDMODE_NONE) {
        item.hides = CullItem::Hides::Footprint;
    } else if (call.blend == SDL_BLENDMODE_BLEND && call.a == 255 && call.runs != nullptr) {
        item.hides = CullItem::Hides::Runs;
        item.runs = call.runs;
        item.source = {source.x, source.y, source.x + source.w, source.y + source.h};
        item.atX = x;
        item.atY = y;
    }
    return item;
}

void SdlRenderer::Flush() {
    if (pending_.empty()) return;
    const Vector2Int size = OutputSize();
    items_.clear();
    for (const Pending& call : pending_) items_.push_back(CullItemFor(call, size));
    culler_.Plan(items_, size.x, size.y);
    std::optional<ClipBox> set;  // the clip SDL holds, once one was set here
    const auto clipTo = [&](const ClipBox& clip) {
        if (set && *set == clip) return;
        ApplyClip(clip);
        set = clip;
    };
    // A picture's largest rectangle of alpha 255 within a part is copied without blending
    // (the same pixels: at full alpha the blender takes the source as it is) and the rest
    // of the part round it blended; below this many pixels one blended copy costs less.
    constexpr long kLeastSolid = 768;
    const auto drawPart = [&](const Pending& call, const CullItem& item, const PixelBox& part) {
        const PixelBox& largest = item.hides == CullItem::Hides::Runs ? item.runs->Largest() : PixelBox{};
        const int dx = item.atX - item.source.x0, dy = item.atY - item.source.y0;
        const PixelBox inner = largest.Cut(item.source);
        const PixelBox solid = PixelBox{inner.x0 + dx, inner.y0 + dy, inner.x1 + dx, inner.y1 + dy}.Cut(part);
        if (solid.Area() < kLeastSolid) {
            clipTo({true, part.x0, part.y0, part.x1 - part.x0, part.y1 - part.y0});
            Submit(call);
            return;
        }
        clipTo({true, solid.x0, solid.y0, solid.x1 - solid.x0, solid.y1 - solid.y0});
        Submit(call, true);
        for (const PixelBox& around : {PixelBox{part.x0, part.y0, part.x1, solid.y0}, PixelBox{part.x0, solid.y1, part.x1, part.y1},
                                       PixelBox{part.x0, solid.y0, solid.x0, solid.y1},
                                       PixelBox{solid.x1, solid.y0, part.x1, solid.y1}}) {
            if (around.Empty()) continue;
            clipTo({true, around.x0, around.y0, around.x1 - around.x0, around.y1 - around.y0});
            Submit(call);
        }
    };
    const std::vector<CullPlan>& plans = culler_.Plans();
    const std::vector<PixelBox>& parts = culler_.Parts();
    for (size_t i = 0; i < pending_.size(); ++i) {
        const CullPlan& plan = plans[i];
        const CullItem& item = items_[i];
        if (plan.way == CullPlan::Way::Skip) continue;
        if (plan.way == CullPlan::Way::Whole) {
            if (item.hides == CullItem::Hides::Runs) {
                drawPart(pending_[i], item, item.footprint);
                continue;
            }
            clipTo(pending_[i].clip);
            Submit(pending_[i]);
            continue;
        }
        for (int k = plan.first; k < plan.first + plan.count; ++k) drawPart(pending_[i], item, parts[static_cast<size_t>(k)]);
    }
    pending_.clear();
    ApplyClip(clip_);
}

void SdlRenderer::ApplyClip(const ClipBox& clip) {
    const SDL_Rect rect{clip.x, clip.y, clip.w, clip.h};
    SDL_RenderSetClipRect(renderer_, clip.on ? &rect : nullptr);
}

void SdlRenderer::FillRect(Rect r, Color c) {
    Pending call;
    call.target = {r.x, r.y, r.width, r.height};
    call.r = Channel(c.r), call.g = Channel(c.g), call.b = Channel(c.b), call.a = Channel(c.a);
    call.clip = clip_;
    if (software_ && culling_) pending_.push_back(call);
    else Submit(call);
}

void SdlRenderer::SetClip(Rect r) {
    clip_ = {};
    if (r.width > 0) {
        // Outward rounding: a list whose edge falls mid-pixel keeps that pixel row.
        const int left = static_cast<int>(std::floor(r.x));
        const int top = static_cast<int>(std::floor(r.y));
        clip_ = {true, left, top, static_cast<int>(std::ceil(r.x + r.width)) - left,
                 static_cast<int>(std::ceil(r.y + r.height)) - top};
    }
    // Kept calls carry their clip with them.
    if (!software_ || !culling_) ApplyClip(clip_);
}

void SdlRenderer::EndFrame() {
    Flush();
    // After a present the back buffer's content is undefined, so the copy is taken before.
    if (keepFrames_) CaptureFrame();
    SDL_RenderPresent(renderer_);
    ++framesFinished_;
    finishedSize_ = OutputSize();
    SweepSmallCopies();
}

bool SdlRenderer::ReadPixels(Image& out) {
    Flush();
    // Reading back every frame for a screenshot that may never come would cost a copy of
    // the whole screen each frame; the software renderer draws into the window's surface,
    // which keeps the frame after the present, so it is read now.
    if (software_ && !keepFrames_) CaptureFrame();
    keepFrames_ = keepFrames_ || !software_;
    if (lastFrame_.Empty()) return false;
    out = lastFrame_;
    return true;
}

bool SdlRenderer::BeginLayer(Color clear, int slot) {
    if (!software_ || slot < 0 || slot >= kLayers || drawingLayer_ >= 0) return false;
    // A frame's clear and nothing after it waits for the layer's copy, which covers it.
    if (pending_.size() == 1 && pending_[0].clear && !pending_[0].clip.on) held_.swap(pending_);
    Flush();
    const auto fail = [&] {
        pending_.swap(held_);
        return false;
    };
    const Vector2Int size = OutputSize();
    if (size.x <= 0 || size.y <= 0) return fail();
    SDL_Texture*& layer = layers_[slot];
    if (!layer || layerSizes_[slot] != size) {
        if (layer) SDL_DestroyTexture(layer);
        layer = SDL_CreateTexture(renderer_, ScreenFormat(window_), SDL_TEXTUREACCESS_TARGET, size.x, size.y);
        layerSizes_[slot] = layer ? size : Vector2Int{};
        if (!layer) return fail();
    }
    if (SDL_SetRenderTarget(renderer_, layer) != 0) return fail();
    drawingLayer_ = slot;
    layerWays_[slot] = waysMade_;
    ++layerCounts_.whole;
    clip_ = {};
    SDL_RenderSetClipRect(renderer_, nullptr);
    Clear(clear);
    return true;
}

void SdlRenderer::EndLayer() {
    if (drawingLayer_ < 0) return;
    Flush();
    if (layerWays_[drawingLayer_] != waysMade_) layerWays_[drawingLayer_] = -1;
    SDL_SetRenderTarget(renderer_, nullptr);
    drawingLayer_ = -1;
    clip_ = {};
    SDL_RenderSetClipRect(renderer_, nullptr);
    pending_.swap(held_);
    held_.clear();
}

bool SdlRenderer::DrawLayer(int slot) {
    if (slot < 0 || slot >= kLayers || slot == drawingLayer_) return false;
    SDL_Texture* layer = layers_[slot];
    const Vector2Int size = layerSizes_[slot];
    if (!layer || size != OutputSize()) return false;
    if (drawingLayer_ >= 0) ++layerCounts_.over;
    clip_ = {};
    Pending call;
    call.texture = layer;
    call.blend = SDL_BLENDMODE_NONE;
    call.target = {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
    // Kept, the copy hides what came before it (the clear) and is left out under what
    // covers it after.
    if (software_ && culling_) {
        pending_.push_back(call);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
        Submit(call);
    }
    return true;
}

bool SdlRenderer::BeginLayerPart(int slot, Rect dirty, Color clear) {
    if (!software_ || slot < 0 || slot >= kLayers || (drawingLayer_ >= 0 && drawingLayer_ != slot)) return false;
    // A picture now drawn from a scaled copy was scaled on the fly in the layer kept.
    if (!layers_[slot] || layerSizes_[slot] != OutputSize() || layerWays_[slot] < 0 || layerWays_[slot] != waysMade_)
        return false;
    if (drawingLayer_ < 0) {
        // The frame's clear waits for the layer's copy, as when the layer is drawn whole.
        if (pending_.size() == 1 && pending_[0].clear && !pending_[0].clip.on) held_.swap(pending_);
        Flush();
        if (SDL_SetRenderTarget(renderer_, layers_[slot]) != 0) {
            pending_.swap(held_);
            return false;
        }
        drawingLayer_ = slot;
    } else {
        Flush();
    }
    const SDL_Rect part{static_cast<int>(dirty.x), static_cast<int>(dirty.y), static_cast<int>(dirty.width),
                        static_cast<int>(dirty.height)};
    clip_ = {true, part.x, part.y, part.w, part.h};
    SDL_RenderSetClipRect(renderer_, &part);
    ++layerCounts_.parts;
    // What the layer's clear leaves there.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Channel(clear.r), Channel(clear.g), Channel(clear.b), 255);
    SDL_RenderFillRect(renderer_, &part);
    return true;
}

bool SdlRenderer::BeginPartialFrame(Rect dirty, Color clear) {
    // A picture now drawn from a scaled copy was scaled on the fly on the screen kept.
    Flush();
    if (!software_ || waysChanged_ || framesFinished_ == 0 || finishedSize_ != OutputSize()) return false;
    const SDL_Rect part{static_cast<int>(dirty.x), static_cast<int>(dirty.y), static_cast<int>(dirty.width),
                        static_cast<int>(dirty.height)};
    clip_ = {true, part.x, part.y, part.w, part.h};
    SDL_RenderSetClipRect(renderer_, &part);
    // What SDL_RenderClear would leave there (it ignores the clip).
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Channel(clear.r), Channel(clear.g), Channel(clear.b), 255);
    SDL_RenderFillRect(renderer_, &part);
    return true;
}

bool SdlRenderer::ClipsExactly(const DrawQuad& quad) const {
    // A picture copied pixel for pixel at its own size: the clip only cuts the copy short.
    if (!software_ || quad.rotationDeg != 0 || quad.size.x <= 0 || quad.size.y <= 0) return false;
    SDL_Texture* texture = Find(quad.texture);
    if (texture == nullptr) return true;  // draws nothing either way
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const bool whole = quad.src.width <= 0 || (quad.src.x == 0 && quad.src.y == 0 && quad.src.width == static_cast<float>(w) &&
                                               quad.src.height == static_cast<float>(h));
    if (!whole) return quad.src.width == quad.size.x && quad.src.height == quad.size.y;
    if (quad.size.x == static_cast<float>(w) && quad.size.y == static_cast<float>(h)) return true;
    // Drawn from its scaled copy, made at exactly this size.
    auto copy = scaled_.find(quad.texture);
    return copy != scaled_.end() && copy->second.texture != nullptr && quad.size.x == static_cast<float>(copy->second.width) &&
           quad.size.y == static_cast<float>(copy->second.height);
}

Vector2Int SdlRenderer::OutputSize() const {
    Vector2Int size;
    SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
    return size;
}

SDL_Texture* SdlRenderer::ScaledFor(TextureId id, SDL_Texture* source, int width, int height) {
    constexpr int kLargeArea = 160 * 160;  // small pictures scale cheaply enough
    constexpr int kUsesBeforeCopy = 3;     // a size held for a few draws, not one tween step
    int sw = 0, sh = 0;
    SDL_QueryTexture(source, nullptr, nullptr, &sw, &sh);
    if ((sw == width && sh == height) || sw * sh < kLargeArea || width <= 0 || height <= 0 || width > 8192 ||
        height > 8192)
        return nullptr;
    ScaledCopy& copy = scaled_[id];
    if (copy.width != width || copy.height != height) {
        if (copy.texture) {
            Flush();  // calls kept may still draw the copy
            SDL_DestroyTexture(copy.texture);
        }
        copy = ScaledCopy{width, height, 1, nullptr};
        return nullptr;
    }
    if (copy.texture) return copy.texture;
    if (++copy.uses < kUsesBeforeCopy) return nullptr;
    waysChanged_ = true;
    ++waysMade_;
    copy.texture = MakeScaled(source, nullptr, width, height);
    return copy.texture;
}

SDL_Texture* SdlRenderer::MakeScaled(SDL_Texture* source, const SDL_Rect* part, int width, int height) {
    SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (made == nullptr) return nullptr;
    SDL_Rect clip;
    const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
    // The copy may be made while the kept layer is being drawn: drawing goes back to
    // whatever it was drawing into, not always to the screen.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, made);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // Copied as it is, alpha included; the copy blends when it is drawn.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_RenderCopy(renderer_, source, part, nullptr);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    return made;
}

size_t SdlRenderer::SmallKeyHash::operator()(const SmallKey& k) const {
    size_t h = std::hash<const void*>()(k.source);
    for (const int v : {k.x, k.y, k.w, k.h, k.width, k.height}) h = h * 1000003u ^ static_cast<size_t>(static_cast<unsigned>(v));
    return h;
}

SDL_Texture* SdlRenderer::SmallCopyFor(TextureId id, const Pending& call) {
    constexpr int kLargeArea = 160 * 160;  // larger pictures keep one copy each (ScaledFor)
    constexpr int kUsesBeforeCopy = 3;     // a size held for a few draws, not one tween step
    constexpr size_t kMostCopies = 1024;
    if (!software_ || !smallCopies_ || call.angle != 0 || call.flip != SDL_FLIP_NONE) return nullptr;
    int tw = 0, th = 0;
    SDL_QueryTexture(call.texture, nullptr, nullptr, &tw, &th);
    if (tw * th >= kLargeArea) return nullptr;
    SDL_Rect part{0, 0, tw, th};
    if (call.hasSource && !SDL_IntersectRect(&call.source, &part, &part)) return nullptr;
    // SDL scales to the target truncated to whole pixels.
    const SDL_Rect to{static_cast<int>(call.target.x), static_cast<int>(call.target.y), static_cast<int>(call.target.w),
                      static_cast<int>(call.target.h)};
    if (to.w <= 0 || to.h <= 0 || to.w > 8192 || to.h > 8192 || (to.w == part.w && to.h == part.h)) return nullptr;
    // Within the target's bounds SDL scales only the part its clip lets through, which
    // need not be the same pixels as the whole scaled and then cut; a picture that reaches
    // past the bounds is scaled whole into a picture of its own first, as the copy is.
    const Vector2Int size = OutputSize();
    if (to.x >= 0 && to.y >= 0 && to.x + to.w <= size.x && to.y + to.h <= size.y && call.clip.on) {
        const SDL_Rect clip{call.clip.x, call.clip.y, call.clip.w, call.clip.h};
        SDL_Rect inside;
        if (!SDL_IntersectRect(&clip, &to, &inside) || !SDL_RectEquals(&inside, &to)) return nullptr;
    }
    const SmallKey key{call.texture, part.x, part.y, part.w, part.h, to.w, to.h};
    auto found = small_.find(key);
    if (found == small_.end()) {
        if (small_.size() >= kMostCopies) return nullptr;
        found = small_.emplace(key, SmallCopy{id, 0, 0, nullptr}).first;
    }
    SmallCopy& copy = found->second;
    copy.lastFrame = framesFinished_;
    if (copy.texture) return copy.texture;
    if (++copy.uses < kUsesBeforeCopy) return nullptr;
    // The copies together stay within a few screens' worth of pixels.
    constexpr long kMostPixels = 4L * 1024 * 1024;
    const long pixels = static_cast<long>(to.w) * to.h;
    if (smallPixels_ + pixels > kMostPixels) return nullptr;
    copy.texture = MakeScaled(call.texture, &part, to.w, to.h);
    if (copy.texture) smallPixels_ += pixels;
    return copy.texture;
}

void SdlRenderer::SweepSmallCopies() {
    // A copy not drawn for this many frames most likely will not be again soon.
    constexpr uint64_t kFramesKept = 120;
    if (framesFinished_ % 60 != 0) return;
    Flush();
    for (auto it = small_.begin(); it != small_.end();) {
        if (it->second.lastFrame + kFramesKept >= framesFinished_) {
            ++it;
            continue;
        }
        ForgetSmall(it->second);
        it = small_.erase(it);
    }
}

void SdlRenderer::ForgetSmall(SmallCopy& copy) {
    if (!copy.texture) return;
    int w = 0, h = 0;
    SDL_QueryTexture(copy.texture, nullptr, nullptr, &w, &h);
    smallPixels_ -= static_cast<long>(w) * h;
    SDL_DestroyTexture(copy.texture);
    copy.texture = nullptr;
}

size_t SdlRenderer::SmallCopiesKept() const {
    size_t kept = 0;
    for (const auto& [key, copy] : small_) kept += copy.texture != nullptr;
    return kept;
}

void SdlRenderer::SetSmallCopies(bool on) {
    Flush();
    smallCopies_ = on;
}

void SdlRenderer::MakeScreenCopy(TextureId id, const Image& image) {
    constexpr int kLargeArea = 160 * 160;  // a small picture's conversion costs little
    if (auto found = screenCopies_.find(id); found != screenCopies_.end()) {
        SDL_DestroyTexture(found->second);
        screenCopies_.erase(found);
    }
    if (!software_ || image.width * image.height < kLargeArea || !opaque_.count(id)) return;
    // Converting 8-bit channels to another order of 8-bit channels loses nothing, so the
    // copy gives the very pixels the picture gives copied as it is.
    const Uint32 format = ScreenFormat(window_);
    std::vector<uint8_t> converted(image.pixels.size());
    if (SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4, format,
                          converted.data(), image.width * 4) != 0 ||
        SDL_BYTESPERPIXEL(format) != 4)
        return;
    SDL_Texture* copy = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (copy == nullptr) return;
    SDL_UpdateTexture(copy, nullptr, converted.data(), image.width * 4);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_NONE);
    screenCopies_[id] = copy;
}

void SdlRenderer::DropScaled(TextureId id) {
    bool flushed = false;
    for (auto it = small_.begin(); it != small_.end();) {
        if (it->second.id != id) {
            ++it;
            continue;
        }
        if (!flushed) Flush();  // calls kept may still draw the copy
        flushed = true;
        ForgetSmall(it->second);
        it = small_.erase(it);
    }
    auto found = scaled_.find(id);
    if (found == scaled_.end()) return;
    Flush();
    if (found->second.texture) SDL_DestroyTexture(found->second.texture);
    scaled_.erase(found);
}

SDL_Texture* SdlRenderer::Find(TextureId id) const {
    auto found = textures_.find(id);
    return found == textures_.end() ? nullptr : found->second;
}

void SdlRenderer::CaptureFrame() {
    // The clip would limit the read, and the frame is read whole.
    SDL_RenderSetClipRect(renderer_, nullptr);
    const Vector2Int size = OutputSize();
    if (size.x <= 0 || size.y <= 0) return;
    // The buffer must match the output before the read, which writes size.y rows of size.x * 4
    // bytes into it; it is reallocated only when the size changes.
    if (lastFrame_.width != size.x || lastFrame_.height != size.y) lastFrame_ = Image(size.x, size.y);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, lastFrame_.pixels.data(), size.x * 4) != 0) {
        Log::Error(std::string("cannot read the frame back: ") + SDL_GetError());
        // Emptied so that ReadPixels reports false instead of handing out a stale or half-written
        // frame.
        lastFrame_ = Image();
        return;
    }
    // What is on screen is opaque whatever alpha the window surface happens to carry.
    for (size_t i = 3; i < lastFrame_.pixels.size(); i += 4) lastFrame_.pixels[i] = 255;
}

}  // namespace platform
