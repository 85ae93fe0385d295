/*
 * Turns a text of timed steps into input for the engine. Parse checks each line, stores it as a
 * ScriptStep and sorts the steps by time; RunDue, called each frame, moves the cursor next_ over
 * the steps that have come due and injects their events. Screenshot names go back to the caller.
 * The cursor only moves forward, and Parse sets it back to the start.
 */
#include "platform/core/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/core/CharConv.h"
#include "platform/core/Engine.h"
#include "platform/data/Files.h"
#include "platform/ui/Canvas.h"

namespace platform {
namespace {
// The whole word must be a number: for "1.5s" reading stops at the "s", r.ptr is not end, and the
// word is refused.
bool ToFloat(const std::string& s, float& out) {
    const char* end = s.data() + s.size();
    auto r = charconv::FromChars(s.data(), end, out);
    // "nan" and "inf" read as floats, but a step at either would never come due.
    return r.ec == std::errc() && r.ptr == end && std::isfinite(out);
}
// Takes "-1" but not "+1", which std::from_chars doesn't accept; a value too large for int comes
// back as an error code and is refused too.
bool ToInt(const std::string& s, int& out) {
    const char* end = s.data() + s.size();
    auto r = std::from_chars(s.data(), end, out);
    return r.ec == std::errc() && r.ptr == end;
}
}  // namespace

bool Script::LoadFile(const std::filesystem::path& file, std::string* error) {
    // Set before reading, so that Parse can name the file in its errors. If the read fails, the
    // steps loaded earlier stay as they were.
    origin_ = file.string();
    std::string text;
    try {
        text = Files::ReadAll(file);
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    }
    return Parse(text, error);
}

// Stops at the first bad line. On false, steps_ holds the steps before that line, still unsorted,
// so the result shouldn't be run.
bool Script::Parse(const std::string& text, std::string* error) {
    steps_.clear();
    next_ = 0;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    // Captures number and line by reference, so the message describes the line being read at the
    // time of the call. It returns false so a check can report and leave in one statement.
    auto fail = [&](const std::string& what) {
        if (error) *error = origin_ + ":" + std::to_string(number) + ": " + what + ": \"" + line + "\"";
        return false;
    };
    while (std::getline(in, line)) {
        ++number;
        // Without a "#", find gives npos and substr keeps the whole line. A "#" inside a word cuts
        // there too, so key and file names can't contain one.
        std::string body = line.substr(0, line.find('#'));
        std::istringstream words(body);
        std::vector<std::string> w;
        // Splitting on whitespace also drops the carriage return of Windows line ends, and means
        // that names can't contain spaces.
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;
        ScriptStep step;
        step.line = number;
        // The size test comes first because w[1] and w[2] are read right after it.
        if (w.size() < 3 || w[0] != "at" || !ToFloat(w[1], step.at) || step.at < 0)
            return fail("expected \"at SECONDS STEP ...\"");
        const std::string& verb = w[2];
        // Reads X from word i and Y from the next. In "at 2 click 360 640" X is word 3 of 5; in
        // "at 2 touch down 0 360 640" the finger is word 4 and X is word 5 of 7.
        auto point = [&](size_t i) {
            return w.size() > i + 1 && ToFloat(w[i], step.point.x) && ToFloat(w[i + 1], step.point.y);
        };
        if (verb == "click") {
            if (w.size() != 5 || !point(3)) return fail("expected \"click X Y\"");
            step.kind = ScriptStep::Kind::Click;
        } else if (verb == "key") {
            if (w.size() != 4) return fail("expected \"key NAME\"");
            step.kind = ScriptStep::Kind::Key;
            step.text = w[3];
        } else if (verb == "touch") {
            if (w.size() != 7 || !ToInt(w[4], step.finger) || !point(5))
                return fail("expected \"touch down|move|up FINGER X Y\"");
            if (w[3] == "down") step.kind = ScriptStep::Kind::TouchDown;
            else if (w[3] == "move") step.kind = ScriptStep::Kind::TouchMove;
            else if (w[3] == "up") step.kind = ScriptStep::Kind::TouchUp;
            else return fail("expected \"touch down|move|up FINGER X Y\"");
        } else if (verb == "screenshot") {
            if (w.size() != 4) return fail("expected \"screenshot FILE.png\"");
            step.kind = ScriptStep::Kind::Screenshot;
            step.text = w[3];
        } else if (verb == "quit") {
            if (w.size() != 3) return fail("expected \"quit\"");
            step.kind = ScriptStep::Kind::Quit;
        } else {
            return fail("unknown step \"" + verb + "\"");
        }
        steps_.push_back(step);
    }
    // Lines may be written in any time order. The sort has to be stable so that steps with equal
    // times, such as a touch down and its up, keep their order in the file.
    std::stable_sort(steps_.begin(), steps_.end(), [](const ScriptStep& a, const ScriptStep& b) { return a.at < b.at; });
    return true;
}

// Moves the origin from the top-left corner to the centre and turns Y upwards. On a 720 by 1280
// design, (360, 640) becomes (0, 0) and (0, 0) becomes (-360, 640).
Vector2 Script::DesignToScreen(Vector2 design, Vector2Int screen) {
    return Canvas::ToScreen({design.x - Canvas::kDesignWidth / 2, Canvas::kDesignHeight / 2 - design.y, 0}, screen);
}

// One call can run several steps, so a long frame catches up on those it passed over. The slack
// lets a step at 0.3 run when the summed game time is 0.29995.
std::vector<std::string> Script::RunDue(Engine& engine) {
    std::vector<std::string> shots;
    // A step is due once the game time reaches it (with a little slack for float steps).
    while (next_ < steps_.size() && steps_[next_].at <= engine.gameTime + 1e-4f) {
        const ScriptStep& s = steps_[next_++];
        // Converted when the step runs, not when it is parsed, so a changed screen size is taken
        // into account.
        const Vector2 p = DesignToScreen(s.point, engine.screenSize());
        RawEvent e;
        e.position = p;
        switch (s.kind) {
            case ScriptStep::Kind::Click:
                for (const RawEvent& press : MousePress(p)) engine.Inject(press);
                engine.Inject(MouseRelease(p));
                break;
            case ScriptStep::Kind::Key:
                e.kind = RawEvent::Kind::Key;
                e.key = s.text;
                engine.Inject(e);
                break;
            case ScriptStep::Kind::TouchDown:
            case ScriptStep::Kind::TouchMove:
            case ScriptStep::Kind::TouchUp: {
                // touchScreen_ remembers the finger that acts as the mouse from one call to the
                // next, so a down and its up may lie many frames apart.
                const std::vector<RawEvent> touch = s.kind == ScriptStep::Kind::TouchDown ? touchScreen_.Down(s.finger, p)
                                                    : s.kind == ScriptStep::Kind::TouchMove ? touchScreen_.Move(s.finger, p)
                                                                                             : touchScreen_.Up(s.finger, p);
                for (const RawEvent& t : touch) engine.Inject(t);
                break;
            }
            case ScriptStep::Kind::Screenshot: shots.push_back(s.text); break;
            // Doesn't leave the loop: later steps that are already due still run in this call.
            case ScriptStep::Kind::Quit: engine.RequestQuit(); break;
        }
    }
    return shots;
}

}  // namespace platform
