#pragma once
// platform/sdl, the one folder that sees SDL: window, renderer, fonts, sound, events, PNG, data folder.
//
// The real-window backend: one portrait window for a 720 x 1280 design, an SDL renderer,
// SDL_ttf fonts and SDL_mixer sound. Works with SDL_VIDEODRIVER=dummy (software renderer),
// which is how the suite draws real frames on a machine without a display.
#include <memory>
#include <string>

#include "platform/core/Backend.h"

struct SDL_Window;

namespace platform {

class SdlAudioDevice;
class SdlFontRasterizer;
class SdlRenderer;

struct SdlOptions {
    bool softwareRenderer = false;
    int windowWidth = 0;
    int windowHeight = 0;  // 0 = choose
    std::string title = "tilestack";
};

class SdlBackend : public IBackend {
public:
    // Opens the window; throws std::runtime_error with SDL's message when there is none,
    // and the font rasterizer's error when a font file is missing.
    // TILESTACK_SOFTWARE_RENDERER=1 in the environment forces the software renderer too.
    explicit SdlBackend(const SdlOptions& options);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    std::string Name() const override { return "sdl"; }
    // Replaces `out` with the pending events. A Resized event carries the new drawable size
    // in `position`.
    void PollEvents(std::vector<RawEvent>& out) override;
    void WaitForEvents(double seconds) override;
    IRenderer* Renderer() override;
    IAudioDevice& Audio() override;
    IFontRasterizer& Fonts() override;
    Vector2Int ScreenSize() const override;
    bool OpenURL(const std::string& url) override;
    double WallSeconds() override;

    // The window size in window coordinates (smaller than ScreenSize on a HiDPI screen).
    Vector2Int WindowSize() const;

private:
    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<SdlAudioDevice> audio_;
    std::unique_ptr<SdlFontRasterizer> fonts_;
    uint64_t startCounter_ = 0;
};

}  // namespace platform
