/*
 * Hands queued events over once and steps its own clock and the recorder's together, so both see
 * the same time.
 */
#include "platform/headless/HeadlessBackend.h"

#include "platform/sdl/SdlFontRasterizer.h"

namespace platform {

HeadlessBackend::HeadlessBackend(Vector2Int screenSize) : screenSize_(screenSize) {}

HeadlessBackend::~HeadlessBackend() = default;

void HeadlessBackend::PollEvents(std::vector<RawEvent>& out) {
    out.assign(pending_.begin(), pending_.end());
    pending_.clear();
}

IFontRasterizer& HeadlessBackend::Fonts() {
    // Made once and then kept, so later calls return the same rasterizer.
    if (!fonts_) fonts_ = std::make_unique<SdlFontRasterizer>();
    return *fonts_;
}

void HeadlessBackend::Advance(double seconds) {
    if (seconds <= 0) return;  // the clock never runs backwards
    seconds_ += seconds;
    audio_.Advance(seconds);
}

}  // namespace platform
