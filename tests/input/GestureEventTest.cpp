// Subscribing and unsubscribing gesture listeners: member functions by identity, lambdas by
// token, changes made from inside a raise, and a listener that throws.
#include "input/GestureEvent.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "input/TouchInfo.h"
#include "platform/core/LogCapture.h"

namespace {

// Checks how a GestureEvent keeps, removes and calls its listeners by raising it directly with a
// local TouchInfo. Callbacks write to counters, flags or a shared vector of names, so the
// expectations can show the order of calls as well as their number. Member functions are taken off
// by object and function, lambdas by the token that Add returned. The last two tests change the
// list during a raise and throw from a listener.
struct Listener {
    std::vector<std::string>* calls;
    void OnRelease(PointerActionInfo&) { calls->push_back("release"); }
    void OnTap(PointerActionInfo&) { calls->push_back("tap"); }
};

TEST(GestureEvent, MemberListenersAreRemovedByObjectAndFunction) {
    std::vector<std::string> calls;
    Listener a{&calls}, b{&calls};
    GestureEvent event;
    event.Add<&Listener::OnRelease>(&a);
    event.Add<&Listener::OnTap>(&a);
    event.Add<&Listener::OnRelease>(&b);
    // What the tile-picking component does when disabled: one of these was never added.
    event.Remove<&Listener::OnTap>(&b);
    // Two pairs are left, OnTap on a and OnRelease on b, and they run in the order they were
    // added, hence tap before release.
    event.Remove<&Listener::OnRelease>(&a);
    TouchInfo info;
    event.Raise(info);
    EXPECT_EQ(calls, (std::vector<std::string>{"tap", "release"}));
    EXPECT_EQ(event.listenerCount(), 2u);
}

TEST(GestureEvent, TokensRemoveLambdasAndUnknownTokensDoNothing) {
    int hits = 0;
    GestureEvent event;
    const GestureEvent::Token first = event.Add([&](PointerActionInfo&) { hits += 1; });
    event.Add([&](PointerActionInfo&) { hits += 10; });
    event.Remove(first);
    event.Remove(first);
    // Neither the repeated token nor 0 may take off the second lambda; the weights 1 and 10 show
    // in the sum which one ran.
    event.Remove(0);
    TouchInfo info;
    event.Raise(info);
    EXPECT_EQ(hits, 10);
}

TEST(GestureEvent, ListenersSeeTheRecordTheyAreGiven) {
    GestureEvent event;
    int seenId = -1;
    // The reference cast throws if the record is not a TouchInfo, and seenId would then stay at
    // -1.
    event.Add([&](PointerActionInfo& info) { seenId = dynamic_cast<TouchInfo&>(info).touchId; });
    TouchInfo info;
    info.touchId = 7;
    event.Raise(info);
    EXPECT_EQ(seenId, 7);
}

// An event whose listeners have all been taken off calls none of them and leaves the
// record as it was given.
TEST(GestureEvent, RaisingWithoutListenersDoesNothing) {
    std::vector<std::string> calls;
    Listener a{&calls};
    GestureEvent event;
    event.Add<&Listener::OnRelease>(&a);
    const GestureEvent::Token token = event.Add([&](PointerActionInfo& info) {
        calls.push_back("lambda");
        info.totalMovement = 99;
    });
    event.Remove<&Listener::OnRelease>(&a);
    event.Remove(token);
    platform::LogCapture log;
    TouchInfo info;
    info.touchId = 3;
    event.Raise(info);
    GestureEvent never;
    never.Raise(info);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(info.totalMovement, 0.0f);
    EXPECT_EQ(info.touchId, 3);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(GestureEvent, ChangesDuringARaiseTakeEffectSafely) {
    std::vector<std::string> calls;
    GestureEvent event;
    GestureEvent::Token second = 0;
    event.Add([&](PointerActionInfo&) {
        calls.push_back("first");
        // Captured by reference, second already holds its token when the raise starts. This
        // removal counts within the running raise, while the listener added next waits for the
        // following one.
        event.Remove(second);
        event.Add([&](PointerActionInfo&) { calls.push_back("late"); });
    });
    second = event.Add([&](PointerActionInfo&) { calls.push_back("second"); });
    TouchInfo info;
    event.Raise(info);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    event.Raise(info);
    // The second raise adds another late listener, which again does not run yet, so late appears
    // once.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST(GestureEvent, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    platform::LogCapture log;
    GestureEvent event;
    bool later = false;
    event.Add([](PointerActionInfo&) { throw std::runtime_error("bad finger"); });
    event.Add([&](PointerActionInfo&) { later = true; });
    TouchInfo info;
    event.Raise(info);
    EXPECT_TRUE(later);
    EXPECT_TRUE(log.HasError("gesture listener: bad finger"));
}

}  // namespace
