#pragma once
// platform/headless, the backend without a window: tests, autoplay and simulations drive it.
//
// The backend without a window. Time moves only when a test or simulation says so, input is
// what it pushes, sound and opened addresses are recorded for it to read back. Text still
// goes through the real font rasterizer, made on first use, so a run that never measures
// text needs no font files.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Backend.h"
#include "platform/headless/RecordingAudioDevice.h"

namespace platform {

class HeadlessBackend : public IBackend {
public:
    explicit HeadlessBackend(Vector2Int screenSize = {720, 1280});
    ~HeadlessBackend() override;
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    std::string Name() const override { return "headless"; }
    // Replaces `out` with the events pushed since the last call, in the order pushed.
    void PollEvents(std::vector<RawEvent>& out) override;
    IRenderer* Renderer() override { return nullptr; }
    IAudioDevice& Audio() override { return audio_; }
    // Throws std::runtime_error when a font file is missing (on first use only).
    IFontRasterizer& Fonts() override;
    Vector2Int ScreenSize() const override { return screenSize_; }
    // Records the address; answers as SetBrowserWorks said (yes by default).
    bool OpenURL(const std::string& url) override {
        openedUrls_.push_back(url);
        return browserWorks_;
    }
    double WallSeconds() override { return seconds_; }

    // Queues an event for the next PollEvents.
    void Push(const RawEvent& event) { pending_.push_back(event); }
    // Moves the wall clock and the recorded sound's clock on.
    void Advance(double seconds);
    void SetScreenSize(Vector2Int size) { screenSize_ = size; }
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
    // A machine with no browser to hand addresses to.
    void SetBrowserWorks(bool works) { browserWorks_ = works; }
    RecordingAudioDevice& Recorder() { return audio_; }
    const RecordingAudioDevice& Recorder() const { return audio_; }

private:
    Vector2Int screenSize_;
    std::deque<RawEvent> pending_;
    RecordingAudioDevice audio_;
    std::unique_ptr<IFontRasterizer> fonts_;
    std::vector<std::string> openedUrls_;
    bool browserWorks_ = true;
    double seconds_ = 0;
};

}  // namespace platform
