/*
 * Saves and loads images through SDL surfaces, turning each failure into a return value and an
 * optional message that names the file.
 */
#include "platform/pictures/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/sdl/SdlSurface.h"

namespace platform {
namespace {

void Report(std::string* error, const std::string& text) {
    if (error != nullptr) *error = text;
}

}  // namespace

bool SavePng(const Image& image, const std::filesystem::path& file, std::string* error) {
    // The surface takes its dimensions from the image, so a pixel buffer of another size must be
    // refused before it is read. A 10 by 10 image needs 400 bytes; the cast to size_t makes the
    // multiplication run in that type instead of int.
    if (image.Empty() || image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4) {
        Report(error, "cannot save " + file.string() + ": the image has no pixels or a wrong pixel count");
        return false;
    }
    SurfacePtr surface = SdlSurface::View(image);
    if (!surface) {
        Report(error, "cannot save " + file.string() + ": " + SDL_GetError());
        return false;
    }
    if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        Report(error, "cannot save " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

std::optional<Image> LoadPng(const std::filesystem::path& file, std::string* error) {
    SurfacePtr surface(IMG_Load(file.string().c_str()));
    if (!surface) {
        Report(error, "cannot read " + file.string() + ": " + IMG_GetError());
        return std::nullopt;
    }
    // The surface is freed on return, so the caller receives an Image of its own. An empty result
    // counts as a failure.
    Image image = SdlSurface::ToImage(surface.get());
    if (image.Empty()) {
        Report(error, "cannot read " + file.string() + ": " + SDL_GetError());
        return std::nullopt;
    }
    return image;
}

}  // namespace platform
