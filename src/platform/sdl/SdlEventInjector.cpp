/*
 * Builds SDL events by hand and pushes them into SDL's own queue, where they wait like real input
 * for SdlEvents::Translate to turn them into RawEvents. Each event starts zeroed, so a field not
 * set here, such as a finger's movement, reads as 0.
 */
#include "platform/sdl/SdlEventInjector.h"

#include <SDL.h>

namespace platform {
namespace {

// Without a focused window the id is 0, which SDL gives to no window; Translate never reads it.
Uint32 FocusedWindowId() {
    SDL_Window* window = SDL_GetKeyboardFocus();
    return window != nullptr ? SDL_GetWindowID(window) : 0;
}

}  // namespace

void SdlEventInjector::MouseButton(bool down, Vector2 windowPoint, int button, MouseSource source) {
    SDL_Event event{};
    event.button.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = FocusedWindowId();
    // Translate derives fromTouch from this id alone.
    event.button.which = source == MouseSource::Touch ? SDL_TOUCH_MOUSEID : 0;
    event.button.button = static_cast<Uint8>(button);
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = static_cast<Sint32>(windowPoint.x);
    event.button.y = static_cast<Sint32>(windowPoint.y);
    SDL_PushEvent(&event);
}

void SdlEventInjector::Finger(bool down, Vector2 normalised, int64_t fingerId, FingerSource source) {
    SDL_Event event{};
    event.tfinger.type = down ? SDL_FINGERDOWN : SDL_FINGERUP;
    // Translation drops fingers marked SDL_MOUSE_TOUCHID; 1 does not match that mark and gets past
    // the check.
    event.tfinger.touchId = source == FingerSource::Mouse ? SDL_MOUSE_TOUCHID : 1;
    event.tfinger.fingerId = fingerId;
    event.tfinger.x = normalised.x;
    event.tfinger.y = normalised.y;
    event.tfinger.pressure = down ? 1.0f : 0.0f;
    SDL_PushEvent(&event);
}

void SdlEventInjector::Key(const std::string& name, bool repeat) {
    SDL_Event event{};
    event.key.type = SDL_KEYDOWN;
    event.key.windowID = FocusedWindowId();
    event.key.state = SDL_PRESSED;
    event.key.repeat = repeat ? 1 : 0;
    // An unrecognised name gives SDLK_UNKNOWN, and the event is pushed all the same.
    event.key.keysym.sym = SDL_GetKeyFromName(name.c_str());
    event.key.keysym.scancode = SDL_GetScancodeFromKey(event.key.keysym.sym);
    SDL_PushEvent(&event);
}

void SdlEventInjector::WindowClose() {
    SDL_Event event{};
    event.window.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    event.window.windowID = FocusedWindowId();
    SDL_PushEvent(&event);
}

void SdlEventInjector::EnterBackground() {
    SDL_Event event{};
    event.type = SDL_APP_WILLENTERBACKGROUND;
    SDL_PushEvent(&event);
}

}  // namespace platform
