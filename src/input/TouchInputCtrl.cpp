#include "input/TouchInputCtrl.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/data/AuthoredFields.h"
#include "platform/core/Engine.h"
#include "platform/ui/EventSystem.h"

using platform::Input;
using platform::Touch;
using platform::TouchPhase;

TS_REGISTER_COMPONENT(TouchInputCtrl);

float TouchInputCtrl::ReadNonNegative(const platform::AuthoredFields& fields, const char* key, float fallback) {
    const float value = fields.GetFloat(key, fallback);
    if (std::isfinite(value) && value >= 0) return value;
    fields.ReportError(key, "must be a number of 0 or more; keeping " + std::to_string(fallback));
    return fallback;
}

void TouchInputCtrl::ApplyAuthored(const platform::AuthoredFields& fields) {
    dragThresholdTouch = ReadNonNegative(fields, "dragThresholdTouch", dragThresholdTouch);
    tapTime = ReadNonNegative(fields, "tapTime", tapTime);
    holdTime = ReadNonNegative(fields, "holdTime", holdTime);
}

void TouchInputCtrl::Update() { UpdateTouches(); }

void TouchInputCtrl::UpdateTouches() {
    // A listener that drives the update itself would see records change under its feet.
    if (updating_) return;
    struct Busy {
        bool& flag;
        explicit Busy(bool& f) : flag(f) { flag = true; }
        ~Busy() { flag = false; }
    } busy(updating_);

    touchPressedThisFrame = false;
    ForgetVanishedFingers();
    if (Input::touchCount() == 0) return;
    // The count is read again after every touch, as listeners run in between.
    for (int i = 0; i < Input::touchCount(); ++i) HandleTouch(Input::GetTouch(i));
}

void TouchInputCtrl::HandleTouch(const Touch& touch) {
    TouchInfo& record = RecordFor(touch);
    switch (touch.phase) {
        case TouchPhase::Began:
            touchPressedThisFrame = true;
            pressed.Invoke(record);
            break;
        case TouchPhase::Moved: HandleMoved(touch, record); break;
        case TouchPhase::Stationary:
            UpdateMovingFinger(touch, record);
            UpdateHoldingFinger(record);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled: HandleEnded(touch, record); break;
    }
}

void TouchInputCtrl::HandleMoved(const Touch& touch, TouchInfo& record) {
    const bool wasDrag = record.isDrag;
    UpdateMovingFinger(touch, record);
    // Only a moving frame judges the path, so a touch whose last step crossed the threshold
    // as it lifted is still a tap.
    record.isDrag = record.totalMovement >= dragThresholdTouch;
    if (!record.isDrag) {
        UpdateHoldingFinger(record);
        return;
    }
    if (record.isHold) {
        record.wasHold = true;
        record.isHold = false;
    }
    if (!wasDrag) startedDrag.Invoke(record);
    dragged.Invoke(record);
}

void TouchInputCtrl::HandleEnded(const Touch& touch, TouchInfo& record) {
    UpdateMovingFinger(touch, record);
    if (!record.isDrag && SecondsSince(record) < tapTime) tapped.Invoke(record);
    released.Invoke(record);
    const int id = record.touchId;
    std::erase_if(m_Touches, [id](const TouchInfo& r) { return r.touchId == id; });
}

void TouchInputCtrl::UpdateMovingFinger(const Touch& touch, TouchInfo& existingTouch) {
    existingTouch.previousPosition = existingTouch.currentPosition;
    existingTouch.currentPosition = touch.position;
    existingTouch.delta = touch.deltaPosition;
    existingTouch.totalMovement += touch.deltaPosition.Length();
}

void TouchInputCtrl::UpdateHoldingFinger(TouchInfo& existingTouch) {
    if (existingTouch.isHold || existingTouch.isDrag) return;
    if (SecondsSince(existingTouch) < holdTime) return;
    existingTouch.isHold = true;
    startedHold.Invoke(existingTouch);
}

// Several fingers at once: each finger has a record of its own, found by its finger id,
// so two fingers never share a path, a start time or a drag. That is what a player
// expects of a second finger, and with one finger it is the same single record.
TouchInfo& TouchInputCtrl::RecordFor(const Touch& touch) {
    auto it = std::find_if(m_Touches.begin(), m_Touches.end(),
                           [&](const TouchInfo& r) { return r.touchId == touch.fingerId; });
    if (it == m_Touches.end()) return m_Touches.emplace_back(MakeRecord(touch));
    // A finger id that begins again is a new touch whose predecessor's end we never saw.
    if (touch.phase == TouchPhase::Began) *it = MakeRecord(touch);
    return *it;
}

TouchInfo TouchInputCtrl::MakeRecord(const Touch& touch) const {
    TouchInfo record;
    record.touchId = touch.fingerId;
    record.startPosition = record.currentPosition = record.previousPosition = touch.position;
    record.startTime = platform::Engine::Current().realTime;
    record.startedOverUI = platform::Engine::Current().events().IsPointerOverUI(touch.fingerId);
    return record;
}

void TouchInputCtrl::ForgetVanishedFingers() {
    // A finger can leave without an end phase reaching us: it went up in the frame it came
    // down, or we were disabled when it ended. Its record must not wait for a finger that
    // later reuses the id.
    const int count = Input::touchCount();
    std::erase_if(m_Touches, [count](const TouchInfo& r) {
        for (int i = 0; i < count; ++i)
            if (Input::GetTouch(i).fingerId == r.touchId) return false;
        return true;
    });
}

float TouchInputCtrl::SecondsSince(const TouchInfo& record) const {
    // Subtracted in double and then rounded, so a touch that lasted 0.8 s of frames compares
    // equal to a holdTime of 0.8 instead of missing it by a float's last digit.
    return static_cast<float>(platform::Engine::Current().realTime - record.startTime);
}
