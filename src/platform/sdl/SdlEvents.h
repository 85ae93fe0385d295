#pragma once
// Turns SDL events into RawEvents in drawable pixels. SDL reports the mouse in window
// coordinates and fingers as 0..1 of the window; on a HiDPI screen the drawable has more
// pixels than the window, and the game draws and hit-tests in drawable pixels.
#include <optional>

#include "platform/Backend.h"

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;

namespace platform {

class SdlEvents {
public:
    // Sets the hints that decide how SDL mixes mouse and touch; call before SDL_Init.
    static void ConfigureTouchHints();
    // The event as the game sees it, or nothing for events it has no use for (or would see
    // twice).
    static std::optional<RawEvent> Translate(const SDL_Event& event, SDL_Window* window, SDL_Renderer* renderer);
};

}  // namespace platform
