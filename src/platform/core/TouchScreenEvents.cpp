/*
 * Builds the raw events for mouse clicks and for fingers on a touch screen. Down, Move and Up
 * share mouseFinger_, the finger that currently doubles as the mouse; its mouse copy is put before
 * the finger event. Down(0), Down(1), Up(1), Up(0) give 3, 1, 1 and 2 events.
 */
#include "platform/core/TouchScreenEvents.h"

namespace platform {
namespace {

RawEvent Mouse(RawEvent::Kind kind, Vector2 screen) {
    RawEvent e;
    e.kind = kind;
    e.position = screen;
    // Motion carries button 0; press and release carry button 1.
    e.button = kind == RawEvent::Kind::MouseMove ? 0 : 1;
    e.fromTouch = true;
    return e;
}

RawEvent Finger(RawEvent::Kind kind, int finger, Vector2 screen) {
    RawEvent e;
    e.kind = kind;
    e.position = screen;
    e.fingerId = finger;
    return e;
}

}  // namespace

std::vector<RawEvent> MousePress(Vector2 screen) {
    RawEvent move;
    move.kind = RawEvent::Kind::MouseMove;
    move.position = screen;
    // Copying the motion gives the press the same position. Unlike the touch copies above, neither
    // event sets fromTouch.
    RawEvent down = move;
    down.kind = RawEvent::Kind::MouseDown;
    down.button = 1;
    return {move, down};
}

RawEvent MouseRelease(Vector2 screen) {
    RawEvent up;
    up.kind = RawEvent::Kind::MouseUp;
    up.position = screen;
    up.button = 1;
    return up;
}

std::vector<RawEvent> TouchScreenEvents::Down(int finger, Vector2 screen) {
    std::vector<RawEvent> out;
    // While one finger holds the mouse role, further fingers produce finger events only.
    if (!mouseFinger_) {
        mouseFinger_ = finger;
        out.push_back(Mouse(RawEvent::Kind::MouseMove, screen));
        out.push_back(Mouse(RawEvent::Kind::MouseDown, screen));
    }
    out.push_back(Finger(RawEvent::Kind::FingerDown, finger, screen));
    return out;
}

std::vector<RawEvent> TouchScreenEvents::Move(int finger, Vector2 screen) {
    std::vector<RawEvent> out;
    // An empty mouseFinger_ equals no finger id, so no mouse event appears without a finger
    // holding the role.
    if (mouseFinger_ == finger) out.push_back(Mouse(RawEvent::Kind::MouseMove, screen));
    out.push_back(Finger(RawEvent::Kind::FingerMove, finger, screen));
    return out;
}

std::vector<RawEvent> TouchScreenEvents::Up(int finger, Vector2 screen) {
    std::vector<RawEvent> out;
    if (mouseFinger_ == finger) {
        // Frees the role, so the next finger to go down can take it.
        mouseFinger_.reset();
        out.push_back(Mouse(RawEvent::Kind::MouseUp, screen));
    }
    out.push_back(Finger(RawEvent::Kind::FingerUp, finger, screen));
    return out;
}

}  // namespace platform
