#include "platform/sdl/SdlEvents.h"

#include <SDL.h>

namespace platform {
namespace {

struct Scale {
    float x = 1, y = 1;            // drawable pixels per window coordinate
    float width = 0, height = 0;   // drawable size
};

Scale DrawableScale(SDL_Window* window, SDL_Renderer* renderer) {
    int windowW = 0, windowH = 0, drawW = 0, drawH = 0;
    SDL_GetWindowSize(window, &windowW, &windowH);
    SDL_GetRendererOutputSize(renderer, &drawW, &drawH);
    Scale scale;
    scale.width = static_cast<float>(drawW);
    scale.height = static_cast<float>(drawH);
    if (windowW > 0 && windowH > 0) {
        scale.x = static_cast<float>(drawW) / static_cast<float>(windowW);
        scale.y = static_cast<float>(drawH) / static_cast<float>(windowH);
    }
    return scale;
}

RawEvent Make(RawEvent::Kind kind) {
    RawEvent raw;
    raw.kind = kind;
    return raw;
}

std::optional<RawEvent> MouseButton(const SDL_MouseButtonEvent& e, const Scale& s) {
    RawEvent raw = Make(e.type == SDL_MOUSEBUTTONDOWN ? RawEvent::Kind::MouseDown : RawEvent::Kind::MouseUp);
    raw.position = {static_cast<float>(e.x) * s.x, static_cast<float>(e.y) * s.y};
    raw.button = e.button;  // SDL numbers buttons as we do: 1 is the primary one
    raw.fromTouch = e.which == SDL_TOUCH_MOUSEID;
    return raw;
}

std::optional<RawEvent> MouseMotion(const SDL_MouseMotionEvent& e, const Scale& s) {
    RawEvent raw = Make(RawEvent::Kind::MouseMove);
    raw.position = {static_cast<float>(e.x) * s.x, static_cast<float>(e.y) * s.y};
    raw.delta = {static_cast<float>(e.xrel) * s.x, static_cast<float>(e.yrel) * s.y};
    raw.fromTouch = e.which == SDL_TOUCH_MOUSEID;
    return raw;
}

std::optional<RawEvent> MouseWheel(const SDL_MouseWheelEvent& e, const Scale& s) {
    if (e.which == SDL_TOUCH_MOUSEID) return std::nullopt;
    RawEvent raw = Make(RawEvent::Kind::MouseWheel);
    const float direction = e.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    raw.delta = {e.preciseX * direction, e.preciseY * direction};
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    raw.position = {static_cast<float>(x) * s.x, static_cast<float>(y) * s.y};
    return raw;
}

std::optional<RawEvent> Finger(const SDL_TouchFingerEvent& e, const Scale& s) {
    if (e.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
    // A trackpad reports fingers too, but it steers the cursor: its fingers are not taps on
    // the screen, and the cursor's own mouse events already carry what the player does.
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(e.touchId);
    if (type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return std::nullopt;
    RawEvent raw = Make(e.type == SDL_FINGERDOWN ? RawEvent::Kind::FingerDown
                        : e.type == SDL_FINGERUP ? RawEvent::Kind::FingerUp
                                                 : RawEvent::Kind::FingerMove);
    raw.position = {e.x * s.width, e.y * s.height};
    raw.delta = {e.dx * s.width, e.dy * s.height};
    raw.fingerId = e.fingerId;
    return raw;
}

std::optional<RawEvent> Window(const SDL_WindowEvent& e, const Scale& s) {
    if (e.event == SDL_WINDOWEVENT_CLOSE) return Make(RawEvent::Kind::Quit);
    // SIZE_CHANGED comes for every change, from the player or from us; RESIZED would repeat it.
    if (e.event != SDL_WINDOWEVENT_SIZE_CHANGED) return std::nullopt;
    RawEvent raw = Make(RawEvent::Kind::Resized);
    raw.position = {s.width, s.height};  // the new drawable size
    return raw;
}

std::optional<RawEvent> Key(const SDL_KeyboardEvent& e) {
    // Held keys repeat; a held Backspace must not take back one move per repeat.
    if (e.repeat != 0) return std::nullopt;
    RawEvent raw = Make(RawEvent::Kind::Key);
    raw.key = SDL_GetKeyName(e.keysym.sym);
    return raw;
}

}  // namespace

void SdlEvents::ConfigureTouchHints() {
    // SDL copies the first finger of a touch to the mouse, marked SDL_TOUCH_MOUSEID. We pass
    // those on flagged fromTouch and the input layer drops them: the finger is the pointer,
    // and a copy taken as a second press would press every button twice. The hint stays on
    // because some platforms mark their own touch-made mouse events the same way, and the
    // flag is how we know them. A mouse made into a touch would duplicate every click as a
    // finger, so that is switched off, and any mouse-made touch (SDL_MOUSE_TOUCHID) a
    // platform sends anyway is dropped.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

std::optional<RawEvent> SdlEvents::Translate(const SDL_Event& event, SDL_Window* window, SDL_Renderer* renderer) {
    const Scale scale = DrawableScale(window, renderer);
    switch (event.type) {
        case SDL_QUIT: return Make(RawEvent::Kind::Quit);
        case SDL_APP_TERMINATING:
        case SDL_APP_WILLENTERBACKGROUND: return Make(RawEvent::Kind::Background);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return MouseButton(event.button, scale);
        case SDL_MOUSEMOTION: return MouseMotion(event.motion, scale);
        case SDL_MOUSEWHEEL: return MouseWheel(event.wheel, scale);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: return Finger(event.tfinger, scale);
        case SDL_WINDOWEVENT: return Window(event.window, scale);
        case SDL_KEYDOWN: return Key(event.key);
        default: return std::nullopt;
    }
}

}  // namespace platform
