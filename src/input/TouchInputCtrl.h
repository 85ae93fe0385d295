#pragma once
// Turns the platform's raw touches into gestures. Once a frame it reads every touch on the
// screen, keeps a record of each finger's start, path and timing, and raises six events:
// a finger went down (`pressed`), went up (`released`), tapped (`tapped`), started a drag
// (`startedDrag`), keeps dragging (`dragged`) and started a hold (`startedHold`). Each
// listener gets the finger's record. Touches only: a mouse raises nothing here.
//
// One controller per scene; others reach it through Singleton<TouchInputCtrl>::instance().
#include <vector>

#include "framework/Singleton.h"
#include "input/GestureEvent.h"
#include "input/TouchInfo.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Input.h"

class TouchInputCtrl : public Singleton<TouchInputCtrl> {
    TS_COMPONENT(TouchInputCtrl)
public:
    float dragThresholdTouch = 5;  // pixels of path before a touch is a drag
    float tapTime = 0.2f;          // seconds a touch may last and still be a tap
    float holdTime = 0.8f;         // seconds of standing before a touch is a hold

    // True during a frame in which a touch began; others may clear it once they used it.
    bool touchPressedThisFrame = false;

    GestureEvent pressed;
    GestureEvent released;
    GestureEvent tapped;
    GestureEvent startedDrag;
    GestureEvent dragged;
    GestureEvent startedHold;

    // The records of the fingers now on the screen, oldest first.
    const std::vector<TouchInfo>& touches() const { return m_Touches; }

    void ApplyAuthored(const platform::AuthoredFields& fields) override;
    void Update() override;

    // The per-frame work: reads every touch, updates its record and raises the events.
    void UpdateTouches();
    // Moves the record along with the touch and adds the movement to its path.
    void UpdateMovingFinger(const platform::Touch& touch, TouchInfo& existingTouch);
    // Starts the hold once a touch that is neither hold nor drag has lasted `holdTime`.
    void UpdateHoldingFinger(TouchInfo& existingTouch);

private:
    void HandleTouch(const platform::Touch& touch);
    void HandleMoved(const platform::Touch& touch, TouchInfo& record);
    void HandleEnded(const platform::Touch& touch, TouchInfo& record);
    TouchInfo& RecordFor(const platform::Touch& touch);
    TouchInfo MakeRecord(const platform::Touch& touch) const;
    void ForgetVanishedFingers();
    float SecondsSince(const TouchInfo& record) const;
    static float ReadNonNegative(const platform::AuthoredFields& fields, const char* key, float fallback);

    std::vector<TouchInfo> m_Touches;
    bool updating_ = false;
};
