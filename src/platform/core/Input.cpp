/*
 * Turns the raw events of a frame into state that game code can poll. BeginFrame clears what
 * belongs to the last frame, applies the events in order, then rebuilds the touch list from the
 * fingers it tracks across frames. The mouse button and the first finger down share one set of
 * primary press fields, so a press reads the same from either. The static getters read the input
 * of the current engine, and EndFrame has to come after them because it drops the wheel total.
 */
#include "platform/core/Input.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace platform {

void Input::BeginFrame(const std::vector<RawEvent>& raw) {
    // Down and up last one frame. primaryHeld is left alone because it must stay true until the
    // matching release arrives, perhaps many frames later.
    primaryDown = primaryUp = false;
    events.clear();
    keysDown.clear();
    resized = false;
    // Fingers that ended last frame are gone now; the others start the frame still.
    fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.ended; }),
                   fingers_.end());
    // This has to follow the erase above: a finger whose end was put off becomes ended here, and
    // would otherwise be removed before its Ended phase was reported.
    for (Finger& f : fingers_) {
        f.began = false;
        f.moved = {};
        if (f.endNextFrame) {
            f.endNextFrame = false;
            f.ended = true;
        }
    }
    auto finger = [this](int64_t id) -> Finger& {
        // Keeping the low 31 bits makes the id non-negative, so it can't equal -1, which means the
        // mouse or no finger.
        const int small = static_cast<int>(id & 0x7fffffff);
        // Ended fingers are passed over, so a reused id gets an entry of its own. The returned
        // reference lasts only until the next push_back.
        for (Finger& f : fingers_)
            if (f.id == small && !f.ended) return f;
        fingers_.push_back({small, {}, {}, true, false});
        return fingers_.back();
    };
    for (const RawEvent& e : raw) {
        switch (e.kind) {
            case RawEvent::Kind::Quit: quit = true; break;
            case RawEvent::Kind::Background: background = true; break;
            case RawEvent::Kind::Resized: resized = true; break;
            case RawEvent::Kind::Key: keysDown.push_back(e.key); break;
            case RawEvent::Kind::MouseDown:
                if (e.fromTouch) break;
                pointer = e.position;
                if (e.button == 1) {
                    primaryPointer = -1;
                    primaryDown = true;
                    primaryHeld = true;
                    events.push_back({PointerEvent::Kind::Down, -1, e.position});
                }
                break;
            case RawEvent::Kind::MouseUp:
                if (e.fromTouch) break;
                pointer = e.position;
                if (e.button == 1) {
                    primaryUp = true;
                    primaryHeld = false;
                    events.push_back({PointerEvent::Kind::Up, -1, e.position});
                }
                break;
            case RawEvent::Kind::MouseMove:
                if (e.fromTouch) break;
                pointer = e.position;
                events.push_back({PointerEvent::Kind::Move, -1, e.position});
                break;
            case RawEvent::Kind::MouseWheel: wheel += e.delta.y; break;
            case RawEvent::Kind::FingerDown: {
                Finger& f = finger(e.fingerId);
                f.position = e.position;
                f.began = true;
                PrimaryFingerDown(f.id, e.position);
                break;
            }
            case RawEvent::Kind::FingerMove: {
                // Movement from positions, so every backend (and a script) agrees on it.
                Finger& f = finger(e.fingerId);
                // Several moves in one frame add up: from (10, 10) to (14, 10) and then (15, 12)
                // gives (4, 0) + (1, 2) = (5, 2).
                f.moved = f.moved + (e.position - f.position);
                f.position = e.position;
                if (f.id == primaryFinger_) pointer = e.position;
                break;
            }
            case RawEvent::Kind::FingerUp: {
                // A touch must be seen to begin before it ends, even when both fall in one frame.
                Finger& f = finger(e.fingerId);
                f.position = e.position;
                if (f.began) f.endNextFrame = true;
                else f.ended = true;
                PrimaryFingerUp(f.id, e.position);
                break;
            }
        }
    }
    touches.clear();
    for (const Finger& f : fingers_) {
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        t.deltaPosition = f.moved;
        // The order of the tests decides: a finger that lands and moves in one frame reports
        // Began, with its movement still in deltaPosition.
        if (f.began) t.phase = TouchPhase::Began;
        else if (f.ended) t.phase = TouchPhase::Ended;
        else if (f.moved.x != 0 || f.moved.y != 0) t.phase = TouchPhase::Moved;
        else t.phase = TouchPhase::Stationary;
        touches.push_back(t);
    }
}

void Input::PrimaryFingerDown(int id, Vector2 position) {
    if (primaryFinger_ != -1) return;  // a second finger is a touch, not another press
    primaryFinger_ = id;
    primaryPointer = id;
    pointer = position;
    primaryDown = true;
    primaryHeld = true;
}

// Only the finger that holds the primary press can release it. Another finger still down does not
// take over; the next primary press needs a new FingerDown. primaryPointer keeps its value, so the
// release frame can still tell who pressed.
void Input::PrimaryFingerUp(int id, Vector2 position) {
    if (id != primaryFinger_) return;
    primaryFinger_ = -1;
    pointer = position;
    primaryUp = true;
    primaryHeld = false;
}

// BeginFrame adds to the wheel without clearing it, so this reset is what keeps steps from
// carrying over into the next frame.
void Input::EndFrame() { wheel = 0; }

static Input& Current() { return Engine::Current().input(); }

// Callers count buttons from 0 while raw events call the primary button 1; any other number gives
// false.
bool Input::GetMouseButtonDown(int button) { return button == 0 && Current().primaryDown; }
bool Input::GetMouseButton(int button) { return button == 0 && Current().primaryHeld; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && Current().primaryUp; }
Vector2 Input::mousePosition() { return Current().pointer; }
int Input::primaryPointerId() { return Current().primaryPointer; }
int Input::touchCount() { return static_cast<int>(Current().touches.size()); }
Touch Input::GetTouch(int index) {
    const auto& t = Current().touches;
    // An index out of range gives a default Touch, whose phase is Began, so check touchCount
    // first.
    return index >= 0 && index < static_cast<int>(t.size()) ? t[index] : Touch{};
}
bool Input::GetKeyDown(std::string_view key) {
    const auto& k = Current().keysDown;
    return std::find(k.begin(), k.end(), key) != k.end();
}
const std::vector<PointerEvent>& Input::pointerEvents() { return Current().events; }
float Input::mouseWheel() { return Current().wheel; }

}  // namespace platform
