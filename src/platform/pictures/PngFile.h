#pragma once
// PNG files to and from Image: screenshots, baked pictures and test reference frames.
// Failures are returned, never thrown: a damaged picture must not take the game down.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/pictures/Image.h"

namespace platform {

// Writes the image as an RGBA PNG; on failure false, with the reason in `error` when given.
bool SavePng(const Image& image, const std::filesystem::path& file, std::string* error);
// Reads any PNG as RGBA; on failure nothing, with the reason in `error` when given.
std::optional<Image> LoadPng(const std::filesystem::path& file, std::string* error);

}  // namespace platform
