/*
 * Ends routines and records their waits. An awaiter only writes into the promise what the routine
 * waits for; the scheduler reads that record and resumes the routine later. An exception that
 * escaped a body stays in the promise until it is taken out once, by the awaiting parent or for
 * the log.
 */
#include "platform/core/Routine.h"

#include <utility>

#include "platform/core/FrameStamp.h"
#include "platform/core/Log.h"

namespace platform {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        Reset();
        handle_ = other.Release();
    }
    return *this;
}

void Routine::Reset() {
    // Release empties handle_ before the frame is destroyed, so a second Reset finds nothing to
    // destroy.
    Handle h = Release();
    if (!h) return;
    // Nobody is left to hear about the failure, so it is not lost silently.
    if (std::exception_ptr error = std::exchange(h.promise().error, nullptr))
        Log::Error("routine: " + DescribeRoutineError(error));
    h.destroy();
}

void Routine::ChildAwaiter::await_suspend(Routine::Handle parent) {
    RoutineWait& w = parent.promise().wait;
    w = RoutineWait{};
    w.kind = RoutineWait::Kind::Child;
    w.child = child.handle();
}

void Routine::ChildAwaiter::await_resume() {
    Handle h = child.handle();
    if (!h) return;
    // Taking the error out of the promise keeps Reset from logging it as well when the child is
    // destroyed.
    if (std::exception_ptr error = std::exchange(h.promise().error, nullptr)) std::rethrow_exception(error);
}

namespace {
void BeginWait(Routine::Handle h, RoutineWait::Kind kind, double seconds) {
    RoutineWait& w = h.promise().wait;
    w = RoutineWait{};
    w.kind = kind;
    w.seconds = seconds > 0 ? seconds : 0;  // a negative or NaN wait (bad data) lasts one frame
    // A wait begun in frame 10 is first checked in frame 11, so the time of frame 10 is not
    // counted.
    w.stampFrame = CurrentFrameStamp();
}
}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    BeginWait(h, RoutineWait::Kind::GameSeconds, seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    BeginWait(h, RoutineWait::Kind::RealSeconds, seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const { BeginWait(h, RoutineWait::Kind::NextFrame, 0); }

void WaitUntil::await_suspend(Routine::Handle h) {
    BeginWait(h, RoutineWait::Kind::Until, 0);
    // Must follow BeginWait, which replaces the whole record and would wipe the condition.
    h.promise().wait.until = std::move(condition);
}

std::string DescribeRoutineError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace platform
