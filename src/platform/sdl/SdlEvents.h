#pragma once
// Turns SDL events into RawEvents in drawable pixels. SDL reports the mouse in window
// coordinates and fingers as 0..1 of the window; on a HiDPI screen the drawable has more
// pixels than the window, and the game draws and hit-tests in drawable pixels.
#include <optional>

#include "platform/core/Backend.h"

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;

namespace platform {

// Drawable pixels per window coordinate: the renderer's output size over the window's size
// (2 on a HiDPI screen drawn at full resolution).
struct DrawableMapping {
    float x = 1, y = 1;           // drawable pixels per window coordinate
    float width = 0, height = 0;  // drawable size
    static DrawableMapping FromSizes(Vector2Int window, Vector2Int drawable);
};

class SdlEvents {
public:
    // Sets the hints that decide how SDL mixes mouse and touch; call before SDL_Init.
    static void ConfigureTouchHints();
    // The event as the game sees it, or nothing for events it has no use for (or would see
    // twice).
    static std::optional<RawEvent> Translate(const SDL_Event& event, SDL_Window* window, SDL_Renderer* renderer);
    // The same with the mapping given (SDL_GetWindowSize against SDL_GetRendererOutputSize).
    static std::optional<RawEvent> Translate(const SDL_Event& event, const DrawableMapping& mapping);
};

}  // namespace platform
