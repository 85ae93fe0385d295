#pragma once
// A plain-text list of timed steps that drives the real game without hands, on either
// backend. One step a line: "at SECONDS click X Y", "at SECONDS key NAME",
// "at SECONDS touch down|move|up FINGER X Y", "at SECONDS drag X1 Y1 X2 Y2",
// "at SECONDS screenshot FILE.png", "at SECONDS quit". SECONDS is game time since start;
// X and Y are design pixels (0..720 from the left, 0..1280 from the top). "#" starts a comment.
// A touch step delivers what a touch screen does: the finger, and for the first finger the
// mouse copy SDL makes of it, in SDL's order.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/TouchScreenEvents.h"

namespace platform {

class Engine;

struct ScriptStep {
    enum class Kind { Click, Key, TouchDown, TouchMove, TouchUp, Screenshot, Quit };
    float at = 0;
    Kind kind = Kind::Click;
    Vector2 point;  // design pixels
    int finger = 0;
    std::string text;  // key name or file
    int line = 0;
};

class Script {
public:
    // Returns false with a one-line error naming the line on a bad step.
    bool Parse(const std::string& text, std::string* error);
    bool LoadFile(const std::filesystem::path& file, std::string* error);
    const std::vector<ScriptStep>& steps() const { return steps_; }

    // Runs every step due at the engine's game time, before the frame is stepped. Clicks
    // and touches are injected as events. Returns screenshots to take after the frame.
    std::vector<std::string> RunDue(Engine& engine);
    bool finished() const { return next_ >= steps_.size(); }

    // Design pixels (top-left origin) to drawable screen pixels.
    static Vector2 DesignToScreen(Vector2 design, Vector2Int screen);

private:
    std::vector<ScriptStep> steps_;
    size_t next_ = 0;
    std::string origin_ = "script";
    TouchScreenEvents touchScreen_;
};

}  // namespace platform
