/*
 * Copies SDL surface pixels into an Image, and wraps an Image as a surface without copying.
 */
#include "platform/sdl/SdlSurface.h"

#include <algorithm>

namespace platform {

Image SdlSurface::ToImage(SDL_Surface* surface) {
    if (surface == nullptr) return {};
    SurfacePtr converted(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) return {};
    Image image(converted->w, converted->h);
    if (SDL_LockSurface(converted.get()) != 0) return {};
    const auto* source = static_cast<const uint8_t*>(converted->pixels);
    for (int y = 0; y < image.height; ++y) {
        // Rows are copied one by one because pitch, the bytes from one surface row to the next,
        // may exceed width * 4; a row 3 pixels wide copies 12 bytes whatever padding follows it.
        std::copy_n(source + static_cast<ptrdiff_t>(y) * converted->pitch, static_cast<size_t>(image.width) * 4,
                    image.At(0, y));
    }
    SDL_UnlockSurface(converted.get());
    return image;
}

SurfacePtr SdlSurface::View(const Image& image) {
    // SDL wants a mutable pointer but only reads through it when the surface is a source.
    void* pixels = const_cast<uint8_t*>(image.pixels.data());
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.width, image.height, 32, image.width * 4,
                                                         SDL_PIXELFORMAT_RGBA32));
}

}  // namespace platform
