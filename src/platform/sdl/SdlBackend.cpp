#include "platform/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/WebAddress.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlEvents.h"
#include "platform/sdl/SdlFontRasterizer.h"
#include "platform/sdl/SdlRenderer.h"

namespace platform {
namespace {

constexpr int kDesignWidth = 720;
constexpr int kDesignHeight = 1280;

// Either the option or the variable is enough, but the variable counts only when it is exactly
// "1", not "true" or "yes".
bool SoftwareForced(const SdlOptions& options) {
    const char* env = std::getenv("TILESTACK_SOFTWARE_RENDERER");
    return options.softwareRenderer || (env != nullptr && std::string_view(env) == "1");
}

// SDL knows its driver only once video has started; before that it returns null and the answer
// would be false.
bool DummyVideo() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::string_view(driver) == "dummy";
}

// The largest 9:16 window inside 90% of the usable display, so it never hides under a
// panel; the dummy driver has no real display and gets the design size itself.
Vector2Int ChooseWindowSize(const SdlOptions& options) {
    // A requested size counts only when both sides are positive; one alone is ignored.
    if (options.windowWidth > 0 && options.windowHeight > 0) return {options.windowWidth, options.windowHeight};
    SDL_Rect usable{};
    if (DummyVideo() || SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        return {kDesignWidth, kDesignHeight};
    }
    const double fitWidth = usable.w * 0.9, fitHeight = usable.h * 0.9;
    // The tighter side sets the scale: a usable area of 1920 by 1000 gives 1728 by 900 to fit in,
    // scales of 2.4 and 0.703, and a window of 506 by 900.
    const double scale = std::min(fitWidth / kDesignWidth, fitHeight / kDesignHeight);
    return {std::max(1, static_cast<int>(kDesignWidth * scale)), std::max(1, static_cast<int>(kDesignHeight * scale))};
}

}  // namespace

SdlBackend::SdlBackend(const SdlOptions& options) {
    SdlEvents::ConfigureTouchHints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    }
    const Vector2Int size = ChooseWindowSize(options);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        // Copied before the shutdown call, which could change SDL's error text.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("cannot open a window: " + reason);
    }
    try {
        renderer_ = std::make_unique<SdlRenderer>(window_, SoftwareForced(options));
        fonts_ = std::make_unique<SdlFontRasterizer>();
        audio_ = std::make_unique<SdlAudioDevice>();
    } catch (...) {
        // The destructor does not run when the constructor throws, so the cleanup is done here,
        // renderer before window. The audio device is made last, so if anything threw there is
        // none to release.
        renderer_.reset();
        fonts_.reset();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw;
    }
    // Taken last, so WallSeconds counts from the end of construction and leaves the startup time
    // out.
    startCounter_ = SDL_GetPerformanceCounter();
}

SdlBackend::~SdlBackend() {
    audio_.reset();
    fonts_.reset();
    renderer_.reset();  // textures and renderer go before the window they belong to
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlBackend::PollEvents(std::vector<RawEvent>& out) {
    out.clear();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // An event that translates to nothing is dropped, and the loop goes on to the next one.
        if (std::optional<RawEvent> raw = SdlEvents::Translate(event, window_, renderer_->Handle())) {
            out.push_back(std::move(*raw));
        }
    }
}

void SdlBackend::WaitForEvents(double seconds) {
    if (seconds <= 0) return;
    // With no event to fill in, SDL only waits: the event stays queued for PollEvents.
    const int ms = static_cast<int>(std::min(seconds, 60.0) * 1000.0 + 0.5);
    if (ms > 0) SDL_WaitEventTimeout(nullptr, ms);
}

IRenderer* SdlBackend::Renderer() { return renderer_.get(); }

IAudioDevice& SdlBackend::Audio() { return *audio_; }

IFontRasterizer& SdlBackend::Fonts() { return *fonts_; }

// Asks the renderer, not the window: on a high-DPI display there can be more pixels to draw than
// the units WindowSize reports.
Vector2Int SdlBackend::ScreenSize() const { return renderer_->OutputSize(); }

Vector2Int SdlBackend::WindowSize() const {
    Vector2Int size;
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

bool SdlBackend::OpenURL(const std::string& url) {
    // SDL hands the address to what each platform has (xdg-open as one argument, never a
    // shell; the shell's URL handler; the browser's window.open). Only web addresses go:
    // anything else, an option-looking "-..." included, is refused before it leaves.
    if (!IsWebAddress(url)) {
        Log::Error("refusing to open the address \"" + url + "\": not an http or https address");
        return false;
    }
    Log::Info("opening " + url);
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error("cannot open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

double SdlBackend::WallSeconds() {
    // The counters are subtracted as integers first; turned into doubles one by one, large values
    // could lose the small difference.
    return static_cast<double>(SDL_GetPerformanceCounter() - startCounter_) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace platform
