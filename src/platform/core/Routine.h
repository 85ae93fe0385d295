#pragma once
// A timed routine: a C++20 coroutine that a component starts and that runs over several
// frames, suspending at `co_await WaitForSeconds(0.8f)`, `co_await NextFrame()` or
// `co_await OtherRoutine()`. Calling a routine runs its body at once, up to its first wait,
// so that what it does before waiting happens in the caller's frame; the scheduler resumes
// it on later frames. A routine that is dropped without being started or awaited is ended
// where it stands (its locals are destroyed).
#include "platform/core/Coroutine.h"
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace platform {

class RoutinePromise;
class Component;

// What a suspended routine is waiting for; the scheduler checks it once per frame.
struct RoutineWait {
    enum class Kind { None, NextFrame, GameSeconds, RealSeconds, Until, Child };
    Kind kind = Kind::None;
    long stampFrame = 0;  // the frame the wait began in; its time does not count
    double seconds = 0;
    double elapsed = 0;
    std::function<bool()> until;
    coro::coroutine_handle<RoutinePromise> child;
};

class Routine {
public:
    using promise_type = RoutinePromise;
    using Handle = coro::coroutine_handle<RoutinePromise>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(other.Release()) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine() { Reset(); }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;

    // True when there is no body left to run (finished, failed or empty).
    bool Done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }
    Handle Release() { return std::exchange(handle_, nullptr); }
    // Ends the routine where it stands: its locals are destroyed, it never runs again.
    void Reset();

    // Awaiting another routine suspends until it has finished; an exception that ended it
    // is thrown again at the co_await.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    Handle handle_;
};

class RoutinePromise {
public:
    Routine get_return_object() { return Routine(Routine::Handle::from_promise(*this)); }
    coro::suspend_never initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    RoutineWait wait;
    std::exception_ptr error;
};

struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready() const { return child.Done(); }
    void await_suspend(Routine::Handle parent);
    void await_resume();
};

inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this)}; }

// Suspends for `seconds` of game time (scaled by Time's timeScale), counted from the await;
// at least until the next frame.
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const {}
};

// Suspends for `seconds` of real time, whatever the time scale.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const {}
};

// Suspends until the next frame's routine step.
struct NextFrame {
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const {}
};

// Suspends until `condition` returns true, checked once per frame from the next frame on.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const {}
};

// Names one started routine; stays valid (and harmless) after the routine has ended.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// The running engine's scheduler (RoutineScheduler), for game code:
// `StartCoroutine(*this, Fly())` from a component.
RoutineHandle StartCoroutine(Component& owner, Routine routine);
void StopCoroutine(RoutineHandle handle);
void StopAllCoroutines(Component& owner);

// The message of a routine's escaped exception, for the log.
std::string DescribeRoutineError(const std::exception_ptr& error);

}  // namespace platform
