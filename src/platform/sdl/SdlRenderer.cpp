#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/Log.h"

namespace platform {
namespace {

uint8_t Channel(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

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

SDL_Texture* MakeTexture(SDL_Renderer* renderer, const Image& image) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (texture == nullptr) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
    return texture;
}

bool Drawable(const Image& image) {
    return !image.Empty() && image.pixels.size() == static_cast<size_t>(image.width) * image.height * 4;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Window* window, bool software) {
    // Linear filtering: pictures are drawn at many scales and nearest sampling shimmers.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    renderer_ = MakeRenderer(window, software);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    keepFrames_ = software_;
    Log::Info(std::string("renderer: ") + (info.name != nullptr ? info.name : "unknown"));
}

SdlRenderer::~SdlRenderer() {
    for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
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
    return id;
}

void SdlRenderer::UpdateTexture(TextureId id, const Image& image) {
    auto found = textures_.find(id);
    if (found == textures_.end() || !Drawable(image)) return;
    int width = 0, height = 0;
    SDL_QueryTexture(found->second, nullptr, nullptr, &width, &height);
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
    auto found = textures_.find(id);
    if (found == textures_.end()) return;
    SDL_DestroyTexture(found->second);
    textures_.erase(found);
}

void SdlRenderer::BeginFrame(Color clear) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, Channel(clear.r), Channel(clear.g), Channel(clear.b), 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::Draw(const DrawQuad& quad) {
    SDL_Texture* texture = Find(quad.texture);
    if (texture == nullptr || quad.size.x == 0 || quad.size.y == 0) return;
    SDL_SetTextureColorMod(texture, Channel(quad.tint.r), Channel(quad.tint.g), Channel(quad.tint.b));
    SDL_SetTextureAlphaMod(texture, Channel(quad.tint.a));
    const SDL_Rect source{static_cast<int>(quad.src.x), static_cast<int>(quad.src.y), static_cast<int>(quad.src.width),
                          static_cast<int>(quad.src.height)};
    const float width = std::fabs(quad.size.x);
    const float height = std::fabs(quad.size.y);
    const SDL_FRect target{quad.center.x - width / 2, quad.center.y - height / 2, width, height};
    int flip = SDL_FLIP_NONE;
    if (quad.size.x < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (quad.size.y < 0) flip |= SDL_FLIP_VERTICAL;
    SDL_RenderCopyExF(renderer_, texture, quad.src.width > 0 ? &source : nullptr, &target, quad.rotationDeg, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::FillRect(Rect r, Color c) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
    const SDL_FRect rect{r.x, r.y, r.width, r.height};
    SDL_RenderFillRectF(renderer_, &rect);
}

void SdlRenderer::SetClip(Rect r) {
    if (r.width <= 0) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Outward rounding: a list whose edge falls mid-pixel keeps that pixel row.
    const int left = static_cast<int>(std::floor(r.x));
    const int top = static_cast<int>(std::floor(r.y));
    const SDL_Rect clip{left, top, static_cast<int>(std::ceil(r.x + r.width)) - left,
                        static_cast<int>(std::ceil(r.y + r.height)) - top};
    SDL_RenderSetClipRect(renderer_, &clip);
}

void SdlRenderer::EndFrame() {
    // After a present the back buffer's content is undefined, so the copy is taken before.
    if (keepFrames_) CaptureFrame();
    SDL_RenderPresent(renderer_);
}

bool SdlRenderer::ReadPixels(Image& out) {
    keepFrames_ = true;
    if (lastFrame_.Empty()) return false;
    out = lastFrame_;
    return true;
}

Vector2Int SdlRenderer::OutputSize() const {
    Vector2Int size;
    SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
    return size;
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
    if (lastFrame_.width != size.x || lastFrame_.height != size.y) lastFrame_ = Image(size.x, size.y);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, lastFrame_.pixels.data(), size.x * 4) != 0) {
        Log::Error(std::string("cannot read the frame back: ") + SDL_GetError());
        lastFrame_ = Image();
        return;
    }
    // What is on screen is opaque whatever alpha the window surface happens to carry.
    for (size_t i = 3; i < lastFrame_.pixels.size(); i += 4) lastFrame_.pixels[i] = 255;
}

}  // namespace platform
