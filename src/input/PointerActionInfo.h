#pragma once
// A pointer with a history: where and when it went down, how far it has travelled, and
// whether that made it a drag or a hold. This is what gesture listeners receive.
#include "input/PointerInfo.h"

struct PointerActionInfo : PointerInfo {
    platform::Vector2 startPosition;  // screen pixels, where the record was made
    platform::Vector2 flickVelocity;  // kept for listeners; nothing measures flicks yet
    float totalMovement = 0;          // path length in pixels, not distance from the start
    // Real seconds since start-up. Double, not float: after an hour of play a float has only
    // a few digits of a millisecond left, and the tap and hold windows compare differences.
    double startTime = 0;
    bool isDrag = false;   // totalMovement reached the drag threshold
    bool isHold = false;   // the hold started and no drag has followed
    bool wasHold = false;  // a hold that turned into a drag
};
