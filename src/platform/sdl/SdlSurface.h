#pragma once
// Moving pixels between SDL surfaces and Image. SDL_PIXELFORMAT_RGBA32 names the format whose
// bytes in memory are R, G, B, A on either byte order (ABGR8888 on little endian machines),
// which is exactly Image's layout, so rows can be copied as they are.
#include <SDL.h>

#include <memory>

#include "platform/pictures/Image.h"

namespace platform {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class SdlSurface {
public:
    // Any surface as an RGBA image; empty when SDL cannot convert it.
    static Image ToImage(SDL_Surface* surface);
    // A surface that borrows the image's pixels: it must not outlive the image.
    static SurfacePtr View(const Image& image);
};

}  // namespace platform
