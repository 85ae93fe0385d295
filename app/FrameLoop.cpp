/*
 * Advances the game by one frame per call and stops it when its work is done. Each frame gathers
 * the script's due input and screenshot names, lets the autoplay player act, steps the engine,
 * then saves the pictures and waits as the options ask. Close() comes once after the last frame.
 */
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
    : engine_(engine), script_(script), player_(player), options_(options), pacer_(engine) {}

bool FrameLoop::Frame() {
    if (engine_.quitRequested()) return false;
    constexpr float kFrame = 1.0f / 60.0f;
    // Steps that are due act before the engine's step, but the screenshots they ask for wait in
    // shots until after it, so a picture shows their effect.
    std::vector<std::string> shots = script_.RunDue(engine_);
    if (player_) player_->BeforeFrame(engine_);
    const auto now = std::chrono::steady_clock::now();
    const float dt = options_.fixedStep ? kFrame : pacer_.NextDelta();
    engine_.Step(dt);
    for (const std::string& shot : shots) SaveScreenshot(engine_, shot);
    // With a player only its own end counts; a finished script ends the run only when headless.
    if (player_ ? player_->finished() && options_.quitWhenPlayed : options_.headless && script_.finished())
        engine_.RequestQuit();
    if (!options_.sleeps) return !engine_.quitRequested();
    // The deadline counts from before the step: 5 ms of work leaves about 11.7 ms of sleep, and a
    // late frame does not sleep at all.
    if (options_.paced && options_.fixedStep) std::this_thread::sleep_until(now + std::chrono::microseconds(16667));
    // Without vertical sync (a software renderer) nothing else would stop the loop from
    // spinning a core; at rest it sleeps until an event or the next thing due.
    else if (!options_.headless && !options_.fixedStep) pacer_.Rest();
    return !engine_.quitRequested();
}

void FrameLoop::Close() {
    engine_.NotifyClosing();
    platform::Settings::Shared().Flush();
}
