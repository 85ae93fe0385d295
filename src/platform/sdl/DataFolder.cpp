/*
 * Finds the folder for the game's data through SDL, or falls back to one under the working
 * directory.
 */
#include "platform/data/DataFolder.h"

#include <SDL.h>

namespace platform {

std::filesystem::path DefaultDataFolder() {
    char* path = SDL_GetPrefPath("tilestack", "tilestack");
    if (!path) return std::filesystem::current_path() / "tilestack-data";
    std::filesystem::path out(path);
    // SDL allocated the string, so it is freed once copied.
    SDL_free(path);
    return out;
}

}  // namespace platform
