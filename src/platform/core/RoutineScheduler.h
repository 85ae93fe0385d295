#pragma once
// Runs the timed routines of the scene's components, once per frame after every Update.
// A routine belongs to the component that started it: it ends, without being resumed again,
// once that component is destroyed or its object is no longer active in the hierarchy, and
// its coroutine frame (with its locals) is destroyed then. An exception escaping a routine
// is logged and ends it; the frame goes on.
#include <cstdint>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {

class Component;

class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Takes over a routine that has already run up to its first wait. One that has
    // already finished is not kept; one whose owner is inactive is ended with an error.
    RoutineHandle Start(Component& owner, Routine routine);
    // Ends a routine: it is never resumed again. Its frame is destroyed at once, or at the
    // end of the current step when called from inside a routine.
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;
    // Routines that have not ended, over all owners.
    std::size_t RunningCount() const;
    // Real seconds until the first routine's wait may be over: 0 when one waits for the
    // next frame, `poll` when one waits on a condition (it has to be asked), a huge
    // number when none runs. Game-time waits count at `timeScale`.
    double SecondsUntilDue(float timeScale, double poll) const;

    // Resumes each routine whose wait is over. `deltaTime` is game time; real-time waits
    // read the frame's unscaled time from the engine.
    void Tick(float deltaTime);
    // Ends every routine (engine shutdown).
    void Clear();
    // Ends the routines of owners destroyed or hidden since the last tick, before their
    // memory goes at the end of the frame.
    void Sweep();

private:
    struct Entry {
        std::uint64_t id = 0;
        Ref<Component> owner;
        const Component* ownerIdentity = nullptr;
        Routine routine;
        bool ended = false;
    };
    struct StepClock {
        long frame;
        double gameDelta;
        double realDelta;
    };

    static bool OwnerRunning(const Entry& entry);
    static void Poll(Routine::Handle h, const StepClock& clock);
    static bool WaitOver(RoutineWait& w, const StepClock& clock);
    static double WaitLeft(const RoutineWait& w, float timeScale, double poll);
    void StepEntry(std::size_t index, const StepClock& clock);
    void ReportFailure(Entry& entry);
    void EndStoppedOwners();
    void DestroyEnded();

    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    bool ticking_ = false;
};

}  // namespace platform
