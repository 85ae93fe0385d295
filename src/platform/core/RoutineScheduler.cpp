#include "platform/core/RoutineScheduler.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameStamp.h"
#include "platform/core/Log.h"

namespace platform {
namespace {
// 0.8 s at 60 frames per second must end on frame 48 whatever the float rounding of each
// frame's time; a hundredth of a millisecond is far below one frame.
constexpr double kWaitEpsilon = 1e-5;
}  // namespace

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    RoutineHandle handle{nextId_++};
    Entry entry{handle.id, Ref<Component>(&owner), &owner, std::move(routine), false};
    if (entry.routine.Done()) {
        ReportFailure(entry);
        return handle;
    }
    if (!OwnerRunning(entry)) {
        Log::Error(std::string("routine of ") + owner.TypeName() + " on '" + owner.name() +
                   "' not started: the object is inactive or destroyed");
        return handle;  // the routine's frame goes with `entry`
    }
    entries_.push_back(std::move(entry));
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (Entry& e : entries_)
        if (e.id == handle.id) e.ended = true;
    if (!ticking_) DestroyEnded();
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (Entry& e : entries_)
        if (e.ownerIdentity == &owner) e.ended = true;
    if (!ticking_) DestroyEnded();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.id == handle.id && !e.ended && OwnerRunning(e); });
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.ended && OwnerRunning(e); }));
}

void RoutineScheduler::Tick(float deltaTime) {
    const bool hasEngine = Engine::HasCurrent();
    StepClock clock{CurrentFrameStamp(), deltaTime, hasEngine ? Engine::Current().unscaledDeltaTime : deltaTime};
    ticking_ = true;
    // Routines started by other routines during this step wait for the next one.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) StepEntry(i, clock);
    ticking_ = false;
    // An object destroyed or hidden by a routine just now loses its routines before its
    // memory goes at the end of the frame.
    EndStoppedOwners();
    DestroyEnded();
}

void RoutineScheduler::StepEntry(std::size_t index, const StepClock& clock) {
    if (entries_[index].ended) return;
    if (!OwnerRunning(entries_[index])) {
        entries_[index].ended = true;
        return;
    }
    Routine::Handle h = entries_[index].routine.handle();
    try {
        Poll(h, clock);
    } catch (...) {
        // Only a wait condition can throw here; the routine's own body never does.
        h.promise().error = std::current_exception();
        entries_[index].ended = true;
    }
    // Resuming may have started routines and so moved the entries.
    Entry& entry = entries_[index];
    if (h.done()) entry.ended = true;
    if (entry.ended) ReportFailure(entry);
}

bool RoutineScheduler::OwnerRunning(const Entry& entry) {
    const Component* c = entry.owner.Get();
    return c && c->gameObject().activeInHierarchy();
}

void RoutineScheduler::Poll(Routine::Handle h, const StepClock& clock) {
    RoutineWait& w = h.promise().wait;
    if (w.kind == RoutineWait::Kind::Child) {
        // The innermost routine waits on its own; its parent goes on once it has finished.
        Poll(w.child, clock);
        if (!w.child.done()) return;
    } else if (!WaitOver(w, clock)) {
        return;
    }
    w = RoutineWait{};
    h.resume();
}

double RoutineScheduler::WaitLeft(const RoutineWait& w, float timeScale, double poll) {
    constexpr double kNever = 1e9;
    switch (w.kind) {
        case RoutineWait::Kind::Child: return w.child ? WaitLeft(w.child.promise().wait, timeScale, poll) : 0;
        case RoutineWait::Kind::GameSeconds:
            return timeScale > 0 ? std::max(0.0, w.seconds - w.elapsed) / timeScale : kNever;
        case RoutineWait::Kind::RealSeconds: return std::max(0.0, w.seconds - w.elapsed);
        case RoutineWait::Kind::Until: return poll;
        case RoutineWait::Kind::None: return kNever;
        default: return 0;
    }
}

double RoutineScheduler::SecondsUntilDue(float timeScale, double poll) const {
    double due = 1e9;
    for (const Entry& e : entries_) {
        if (e.ended || e.routine.Done() || !OwnerRunning(e)) continue;
        due = std::min(due, WaitLeft(e.routine.handle().promise().wait, timeScale, poll));
    }
    return due;
}

bool RoutineScheduler::WaitOver(RoutineWait& w, const StepClock& clock) {
    if (w.kind == RoutineWait::Kind::None) return false;
    if (clock.frame <= w.stampFrame) return false;
    switch (w.kind) {
        case RoutineWait::Kind::GameSeconds:
            w.elapsed += clock.gameDelta;
            return w.elapsed + kWaitEpsilon >= w.seconds;
        case RoutineWait::Kind::RealSeconds:
            w.elapsed += clock.realDelta;
            return w.elapsed + kWaitEpsilon >= w.seconds;
        case RoutineWait::Kind::Until:
            return !w.until || w.until();
        default:
            return true;
    }
}

void RoutineScheduler::ReportFailure(Entry& entry) {
    Routine::Handle h = entry.routine.handle();
    if (!h) return;
    std::exception_ptr error = std::exchange(h.promise().error, nullptr);
    if (!error) return;
    const Component* owner = entry.owner.Get();
    std::string who = owner ? std::string(owner->TypeName()) + " routine" : std::string("routine");
    Log::Error(who + ": " + DescribeRoutineError(error));
}

void RoutineScheduler::Sweep() {
    if (ticking_) return;
    EndStoppedOwners();
    DestroyEnded();
}

void RoutineScheduler::EndStoppedOwners() {
    for (Entry& e : entries_)
        if (!e.ended && !OwnerRunning(e)) e.ended = true;
}

void RoutineScheduler::DestroyEnded() {
    // Moved out first: a local's destructor may start or stop routines.
    std::vector<Entry> ended;
    auto firstEnded = std::stable_partition(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.ended; });
    std::move(firstEnded, entries_.end(), std::back_inserter(ended));
    entries_.erase(firstEnded, entries_.end());
    ended.clear();
}

void RoutineScheduler::Clear() {
    for (Entry& e : entries_) e.ended = true;
    if (ticking_) return;  // the running step destroys them when it returns
    // A local's destructor may start another routine; those go too, within reason.
    for (int pass = 0; pass < 8 && !entries_.empty(); ++pass) {
        for (Entry& e : entries_) e.ended = true;
        DestroyEnded();
    }
}

RoutineHandle StartCoroutine(Component& owner, Routine routine) {
    return Engine::Current().routines().Start(owner, std::move(routine));
}

void StopCoroutine(RoutineHandle handle) { Engine::Current().routines().Stop(handle); }

void StopAllCoroutines(Component& owner) { Engine::Current().routines().StopAll(owner); }

}  // namespace platform
