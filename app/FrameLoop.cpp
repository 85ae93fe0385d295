#include "FrameLoop.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "platform/pictures/Image.h"
#include "platform/core/Log.h"
#include "platform/pictures/PngFile.h"
#include "platform/pictures/RenderSystem.h"
#include "platform/data/Settings.h"

namespace {

void SaveScreenshot(platform::Engine& engine, const std::string& file) {
    platform::Image image;
    std::string error;
    if (!engine.Screenshot(image)) {
        platform::Log::Error("screenshot " + file + ": this backend draws nothing");
        return;
    }
    if (!platform::SavePng(image, file, &error)) platform::Log::Error("screenshot " + file + ": " + error);
    else platform::Log::Info("screenshot " + file);
}

}  // namespace

FrameLoop::FrameLoop(platform::Engine& engine, platform::Script& script, std::optional<AutoPlayer>& player,
                     Options options)
    : engine_(engine), script_(script), player_(player), options_(options), last_(std::chrono::steady_clock::now()) {}

bool FrameLoop::Frame() {
    if (engine_.quitRequested()) return false;
    constexpr float kFrame = 1.0f / 60.0f;
    std::vector<std::string> shots = script_.RunDue(engine_);
    if (player_) player_->BeforeFrame(engine_);
    float dt = kFrame;
    const auto now = std::chrono::steady_clock::now();
    if (!options_.fixedStep) dt = std::min(0.1f, std::chrono::duration<float>(now - last_).count());
    last_ = now;
    engine_.Step(dt);
    for (const std::string& shot : shots) SaveScreenshot(engine_, shot);
    if (player_ ? player_->finished() && options_.quitWhenPlayed : options_.headless && script_.finished())
        engine_.RequestQuit();
    if (!options_.sleeps) return !engine_.quitRequested();
    if (options_.paced && options_.fixedStep) std::this_thread::sleep_until(now + std::chrono::microseconds(16667));
    // Without vertical sync (a software renderer) nothing else would stop the loop from
    // spinning a core; with it the present has already waited longer than this.
    else if (!options_.headless && !options_.fixedStep) {
        // A picture at rest for half a second is looked at 20 times a second instead of
        // drawn at full rate; the first change (a press, a tween, a timer's text) brings
        // the full rate back on the next frame.
        restingFrames_ = engine_.rendering().lastFrameDrawn ? 0 : restingFrames_ + 1;
        const auto pause = restingFrames_ > 30 ? std::chrono::microseconds(50000) : std::chrono::microseconds(8000);
        std::this_thread::sleep_until(now + pause);
    }
    return !engine_.quitRequested();
}

void FrameLoop::Close() {
    engine_.NotifyClosing();
    platform::Settings::Shared().Flush();
}
