// Timed routines: eager start, waits counted in frames of game or real time, nesting, and
// the end of a routine with its owner (destroyed or deactivated).
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Routine.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Time.h"

using namespace platform;

namespace {

// A bare component to own routines; its name turns up in the messages about routines that fail or
// are refused.
class Runner : public Component {
    TS_COMPONENT(Runner)
};

// Runs `onFrame` from its Update on one chosen frame.
class FrameHook : public Component {
    TS_COMPONENT(FrameHook)
public:
    long frame = 0;
    std::function<void(Component&)> onFrame;
    void Update() override {
        // The comparison is for equality, so the hook fires on one frame only; onFrame must be set
        // before that frame, as calling an empty std::function throws.
        if (Time::frameCount() == frame) onFrame(*this);
    }
};

// Counts its own destruction, so a test sees a routine's locals go.
struct Sentinel {
    // Keeps a reference, so the counter must outlive the routine that holds the Sentinel.
    explicit Sentinel(int& d) : destroyed(d) {}
    ~Sentinel() { ++destroyed; }
    int& destroyed;
};

// What the routines leave behind for the tests to read: the order of their steps, the number of
// locals destroyed and the frame of the last resume, where -1 means not resumed yet.
struct Routines : EngineFixture {
    std::vector<std::string> log;
    int localsDestroyed = 0;
    long resumedAtFrame = -1;

    Runner* MakeRunner(GameObject* parent = nullptr) {
        return GameObject::Create("runner", parent)->AddComponent<Runner>();
    }
    // The routine writes to the fixture through `this` at each step, and its Sentinel lives until
    // the routine ends, whether it finishes or is cut short.
    Routine WaitThenMark(float seconds) {
        Sentinel s(localsDestroyed);
        log.push_back("before");
        co_await WaitForSeconds(seconds);
        log.push_back("after");
        resumedAtFrame = Time::frameCount();
    }
};

}  // namespace

TEST_F(Routines, BodyRunsAtOnceUpToItsFirstWait) {
    Runner* r = MakeRunner();
    StartCoroutine(*r, WaitThenMark(0.5f));
    // No frame has been stepped yet, so "before" can only come from the eager start.
    EXPECT_EQ(log, (std::vector<std::string>{"before"}));
    EXPECT_EQ(engine.routines().RunningCount(), 1u);
}

TEST_F(Routines, WaitEndsOnTheFrameItsTimeIsReached) {
    struct Case {
        float seconds;
        float frame;
        long frames;
    };
    // Each case gives the wait, the frame length and the frames expected: 0.8 s at 1/60 s is 48.
    // Zero, negative and NaN waits still take one frame.
    for (Case c : {Case{0.8f, 1.0f / 60, 48}, Case{0.3f, 1.0f / 60, 18}, Case{0.5f, 1.0f / 30, 15},
                   Case{0.1f, 1.0f / 60, 6}, Case{0.0f, 1.0f / 60, 1}, Case{-2.0f, 1.0f / 60, 1},
                   Case{std::numeric_limits<float>::quiet_NaN(), 1.0f / 60, 1}}) {
        SCOPED_TRACE(c.seconds);
        resumedAtFrame = -1;
        long start = engine.frameCount;
        StartCoroutine(*MakeRunner(), WaitThenMark(c.seconds));
        // Steps to one frame short of the end, to catch a wait that ends early through rounding of
        // the summed frame times; for a wait of one frame this is no step at all.
        StepFrames(static_cast<int>(c.frames) - 1, c.frame);
        EXPECT_EQ(resumedAtFrame, -1);
        StepFrame(c.frame);
        // The cases share one engine whose frame count runs on, so the result is measured from the
        // start of the case.
        EXPECT_EQ(resumedAtFrame - start, c.frames);
    }
}

TEST_F(Routines, WaitBegunDuringAFrameDoesNotCountThatFrame) {
    auto* hook = GameObject::Create("s")->AddComponent<FrameHook>();
    hook->frame = 3;
    hook->onFrame = [this](Component& c) { StartCoroutine(c, WaitThenMark(0.1f)); };
    StepFrames(8);
    // Had frame 3 been counted, the wait would have ended on frame 8, which has just run.
    EXPECT_EQ(resumedAtFrame, -1);
    StepFrame();
    EXPECT_EQ(resumedAtFrame, 9);  // 0.1 s = 6 frames after frame 3
}

TEST_F(Routines, GameTimeWaitFollowsTimeScaleAndRealtimeWaitDoesNot) {
    long gameDone = -1, realDone = -1;
    // A coroutine lambda reaches its captures through the lambda object, so `game` has to stay
    // alive while the routine runs; a temporary lambda would leave it dangling.
    auto game = [&]() -> Routine {
        co_await WaitForSeconds(0.5f);
        gameDone = Time::frameCount();
    };
    auto real = [&]() -> Routine {
        co_await WaitForSecondsRealtime(0.5f);
        realDone = Time::frameCount();
    };
    Runner* r = MakeRunner();
    Time::SetTimeScale(0.5f);
    StartCoroutine(*r, game());
    StartCoroutine(*r, real());
    StepFrames(60);
    EXPECT_EQ(realDone, 30);
    // At half speed 0.5 s of game time takes 1 s of real time: 60 frames against 30.
    EXPECT_EQ(gameDone, 60);
}

TEST_F(Routines, NextFrameResumesOncePerFrame) {
    std::vector<long> frames;
    auto ticker = [&]() -> Routine {
        for (int i = 0; i < 3; ++i) {
            co_await NextFrame();
            frames.push_back(Time::frameCount());
        }
    };
    StartCoroutine(*MakeRunner(), ticker());
    StepFrames(5);
    // The eager part reaches the first wait on frame 0, so the resumes fall on 1, 2 and 3; the
    // last two steps find the routine finished.
    EXPECT_EQ(frames, (std::vector<long>{1, 2, 3}));
}

TEST_F(Routines, AwaitedRoutineRunsToItsEndBeforeTheCallerGoesOn) {
    auto inner = [&]() -> Routine {
        log.push_back("inner start");
        co_await WaitForSeconds(0.5f);
        log.push_back("inner end");
    };
    auto outer = [&]() -> Routine {
        log.push_back("outer start");
        co_await inner();
        log.push_back("outer resumed at " + std::to_string(Time::frameCount()));
        co_await WaitForSeconds(0.1f);
        log.push_back("outer end at " + std::to_string(Time::frameCount()));
    };
    StartCoroutine(*MakeRunner(), outer());
    StepFrames(40);
    // The caller goes on in the very frame its inner routine ends, 30, with no frame lost between;
    // its own wait of 6 frames then starts there and ends at 36.
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer resumed at 30",
                                             "outer end at 36"}));
}

TEST_F(Routines, DestroyedOwnerEndsTheRoutineMidWait) {
    Runner* r = MakeRunner();
    StartCoroutine(*r, WaitThenMark(0.5f));
    StepFrames(10);
    GameObject::Destroy(&r->gameObject());
    StepFrames(60);
    EXPECT_EQ(log, (std::vector<std::string>{"before"}));
    // A missing "after" would also fit a routine that is merely never resumed; the Sentinel shows
    // that its locals were really destroyed.
    EXPECT_EQ(localsDestroyed, 1);
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

TEST_F(Routines, DestroyedOwnerEndsTheAwaitedRoutineToo) {
    int innerLocals = 0;
    auto inner = [&]() -> Routine {
        Sentinel s(innerLocals);
        co_await WaitForSeconds(1);
        log.push_back("inner end");
    };
    auto outer = [&]() -> Routine {
        Sentinel s(localsDestroyed);
        co_await inner();
        log.push_back("outer end");
    };
    Runner* r = MakeRunner();
    StartCoroutine(*r, outer());
    StepFrames(5);
    GameObject::Destroy(&r->gameObject());
    StepFrames(90);
    EXPECT_TRUE(log.empty());
    // The outer routine is suspended on the inner one, so both must be torn down, and each just
    // once.
    EXPECT_EQ(innerLocals, 1);
    EXPECT_EQ(localsDestroyed, 1);
}

TEST_F(Routines, DeactivatingTheObjectOrAParentEndsTheRoutine) {
    for (bool viaParent : {false, true}) {
        SCOPED_TRACE(viaParent);
        log.clear();
        localsDestroyed = 0;
        GameObject* parent = GameObject::Create("parent");
        Runner* r = MakeRunner(parent);
        StartCoroutine(*r, WaitThenMark(0.5f));
        StepFrames(5);
        (viaParent ? parent : &r->gameObject())->SetActive(false);
        // The end of the routine is checked after one more frame, so this test does not ask that
        // SetActive ends it at once.
        StepFrame();
        EXPECT_EQ(localsDestroyed, 1);
        // Unlike a pause, showing the object again does not bring the routine back.
        (viaParent ? parent : &r->gameObject())->SetActive(true);
        // Twice the length of the wait, so a routine that had survived would have logged "after"
        // by now.
        StepFrames(60);
        EXPECT_EQ(log, (std::vector<std::string>{"before"}));
    }
}

TEST_F(Routines, StopEndsOneRoutineAndStopAllEndsTheOwnersRoutines) {
    Runner* a = MakeRunner();
    Runner* b = MakeRunner();
    RoutineHandle first = StartCoroutine(*a, WaitThenMark(0.5f));
    RoutineHandle second = StartCoroutine(*a, WaitThenMark(0.5f));
    RoutineHandle other = StartCoroutine(*b, WaitThenMark(0.5f));
    StopCoroutine(first);
    EXPECT_FALSE(engine.routines().IsRunning(first));
    EXPECT_TRUE(engine.routines().IsRunning(second));
    // No frame has passed since StopCoroutine: stopping a waiting routine destroys its locals at
    // once.
    EXPECT_EQ(localsDestroyed, 1);
    StopAllCoroutines(*a);
    EXPECT_FALSE(engine.routines().IsRunning(second));
    StepFrames(30);
    // Three eager starts give three "before" lines; only the routine of b lives through the 30
    // frames of its wait and adds "after".
    EXPECT_EQ(log, (std::vector<std::string>{"before", "before", "before", "after"}));
    EXPECT_FALSE(engine.routines().IsRunning(other));  // it has finished
}

TEST_F(Routines, RoutineCanStopItselfAndEndsAtItsNextWait) {
    RoutineHandle self;
    auto stopper = [&]() -> Routine {
        // This wait lets StartCoroutine return and fill in `self`, which is captured by reference,
        // before the routine uses it.
        co_await NextFrame();
        StopCoroutine(self);
        // A routine cannot be destroyed while it is running, so the stop takes effect when it next
        // suspends.
        log.push_back("still in this step");
        co_await NextFrame();
        log.push_back("never");
    };
    self = StartCoroutine(*MakeRunner(), stopper());
    StepFrames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"still in this step"}));
}

TEST_F(Routines, RoutineStartedByARoutineWaitsForTheNextStep) {
    Runner* r = MakeRunner();
    auto child = [&]() -> Routine {
        log.push_back("child eager at " + std::to_string(Time::frameCount()));
        co_await NextFrame();
        log.push_back("child resumed at " + std::to_string(Time::frameCount()));
    };
    auto parent = [&]() -> Routine {
        co_await NextFrame();
        // The child starts while the scheduler is resuming routines on frame 1. It must not be
        // resumed in that same pass, or its NextFrame would end on the frame it began.
        StartCoroutine(*r, child());
    };
    StartCoroutine(*r, parent());
    StepFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"child eager at 1", "child resumed at 2"}));
}

TEST_F(Routines, ExceptionIsLoggedAndEndsOnlyThatRoutine) {
    LogCapture capture;
    int throwerLocals = 0;
    auto thrower = [&]() -> Routine {
        Sentinel s(throwerLocals);
        co_await NextFrame();
        throw std::runtime_error("bad tile");
    };
    Runner* r = MakeRunner();
    StartCoroutine(*r, thrower());
    StartCoroutine(*r, WaitThenMark(0.1f));
    StepFrames(10);
    // The message joins the name of the owner's type and the text of the exception.
    EXPECT_TRUE(capture.HasError("Runner routine: bad tile"));
    EXPECT_EQ(throwerLocals, 1);
    // A second routine of the same owner finishes its wait undisturbed.
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
}

TEST_F(Routines, ExceptionOfAnAwaitedRoutineReachesTheCaller) {
    auto inner = [&]() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("inner failed");
    };
    auto outer = [&]() -> Routine {
        try {
            // The exception comes out of this co_await as from a plain call, so the caller can
            // catch it and the scheduler has nothing to log.
            co_await inner();
        } catch (const std::exception& e) {
            log.push_back(e.what());
        }
    };
    LogCapture capture;
    StartCoroutine(*MakeRunner(), outer());
    StepFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"inner failed"}));
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(Routines, StartOnAnInactiveObjectIsRefused) {
    LogCapture capture;
    Runner* r = MakeRunner();
    r->gameObject().SetActive(false);
    RoutineHandle h = StartCoroutine(*r, WaitThenMark(0.1f));
    EXPECT_FALSE(engine.routines().IsRunning(h));
    // The body had already run to its first wait and made its Sentinel; the refusal then destroys
    // it, but does not undo what the eager part did.
    EXPECT_EQ(localsDestroyed, 1);
    EXPECT_TRUE(capture.HasPrefix("routine of Runner on 'runner' not started"));
}

TEST_F(Routines, WaitUntilChecksItsConditionEachFrame) {
    bool open = false;
    auto waiter = [&]() -> Routine {
        co_await WaitUntil([&] { return open; });
        log.push_back("open at " + std::to_string(Time::frameCount()));
    };
    StartCoroutine(*MakeRunner(), waiter());
    StepFrames(4);
    open = true;
    StepFrames(2);
    // The condition turns true after frame 4, so frame 5 is the first check to see it; frame 6
    // adds nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"open at 5"}));
}

TEST_F(Routines, EngineShutdownDestroysSuspendedRoutines) {
    // Declared outside the block so that the backend outlives the engine that uses it.
    auto local = std::make_unique<HeadlessBackend>();
    {
        Engine second(*local, EngineOptions{});
        // No frame is stepped, so the wait cannot end by itself and only the engine's destruction
        // can release the locals.
        StartCoroutine(*MakeRunner(), WaitThenMark(5));
    }
    EXPECT_EQ(localsDestroyed, 1);
}
