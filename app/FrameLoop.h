#pragma once
// One frame of the running game: the script's due steps, the autoplay player's look, the
// engine's step, screenshots, and the pacing a window needs. The desktop calls Frame() in a
// loop; the browser calls it once per animation frame, since a page may not block.
#include <chrono>
#include <optional>
#include <string>

#include "autoplay/AutoPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/FramePacer.h"
#include "platform/core/Script.h"

class FrameLoop {
public:
    struct Options {
        bool headless = false;
        bool fixedStep = false;  // a script or the autoplay player: game time steps by 1/60 s
        bool paced = false;      // a real window: frames keep to real time so a person can watch
        bool sleeps = true;      // the loop owns the thread (not the browser's frame callback)
        bool quitWhenPlayed = true;  // end the program once the autoplay player is done
    };

    FrameLoop(platform::Engine& engine, platform::Script& script, std::optional<AutoPlayer>& player, Options options);

    // Runs one frame; false once the game has asked to stop.
    bool Frame();
    // Settles what the player saw: the close listeners' save and the stored settings.
    void Close();

private:
    platform::Engine& engine_;
    platform::Script& script_;
    std::optional<AutoPlayer>& player_;
    Options options_;
    platform::FramePacer pacer_;  // a window's pace when game time follows real time
};
