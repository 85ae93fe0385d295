#pragma once
// What every gesture record knows about a pointer: where it is, where it was and how it
// moved this frame. Only its derived records are ever made, hence the protected constructors;
// the destructor is virtual so a listener can look for the concrete record it was given.
#include "platform/core/Math.h"

struct PointerInfo {
    platform::Vector2 currentPosition;   // screen pixels, top-left origin
    platform::Vector2 previousPosition;  // at the record's previous update
    platform::Vector2 delta;             // the platform's movement since the last frame
    bool startedOverUI = false;          // over a UI element when the record was made

    virtual ~PointerInfo() = default;

protected:
    PointerInfo() = default;
    PointerInfo(const PointerInfo&) = default;
    PointerInfo(PointerInfo&&) = default;
    PointerInfo& operator=(const PointerInfo&) = default;
    PointerInfo& operator=(PointerInfo&&) = default;
};
