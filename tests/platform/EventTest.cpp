// The engine's listener list: what a raise calls while listeners change the list under it
// (removal of itself, of an earlier or a later listener, additions, a raise from inside a
// raise), member functions by identity, functions by token, and a listener that throws.
#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "input/GestureEvent.h"
#include "input/TouchInfo.h"
#include "platform/core/LogCapture.h"

using platform::Event;

namespace {

// Three listeners "a", "b", "c" in that order; "a" runs the case's action during the first
// raise only, so the second raise shows what the first one left behind.
struct Script {
    Event<> event;
    std::vector<std::string> calls;
    std::map<std::string, Event<>::Token> tokens;
    std::function<void(Script&)> action;
    bool acted = false;

    void Add(const std::string& name) {
        tokens[name] = event.AddListener([this, name] {
            calls.push_back(name);
            if (name == "a" && !acted && action) {
                acted = true;
                action(*this);
            }
        });
    }
    void Remove(const std::string& name) { event.RemoveListener(tokens.at(name)); }
    void Raise(const std::string& mark) {
        calls.push_back(mark);
        event.Invoke();
    }
};

TEST(Event, ChangesDuringARaiseFollowOneRule) {
    struct Case {
        const char* what;
        std::function<void(Script&)> action;
        std::vector<std::string> firstRaise, secondRaise;
    };
    const Case cases[] = {
        {"nothing changes", {}, {"a", "b", "c"}, {"a", "b", "c"}},
        {"removes itself", [](Script& s) { s.Remove("a"); }, {"a", "b", "c"}, {"b", "c"}},
        {"removes a later one: not called afterwards", [](Script& s) { s.Remove("c"); }, {"a", "b"}, {"a", "b"}},
        {"removes every listener", [](Script& s) { s.event.RemoveAllListeners(); }, {"a"}, {}},
        {"adds one: first called by the next raise", [](Script& s) { s.Add("d"); }, {"a", "b", "c"},
         {"a", "b", "c", "d"}},
        {"raises again: the inner raise calls everyone", [](Script& s) { s.Raise("inner"); },
         {"a", "inner", "a", "b", "c", "b", "c"}, {"a", "b", "c"}},
        {"removes a later one, then raises again: neither raise calls it",
         [](Script& s) {
             s.Remove("b");
             s.Raise("inner");
         },
         {"a", "inner", "a", "c", "c"}, {"a", "c"}},
        {"adds one, then raises again: only the inner raise calls it",
         [](Script& s) {
             s.Add("d");
             s.Raise("inner");
         },
         {"a", "inner", "a", "b", "c", "d", "b", "c"}, {"a", "b", "c", "d"}},
    };
    for (const Case& c : cases) {
        Script s;
        s.action = c.action;
        for (const char* name : {"a", "b", "c"}) s.Add(name);
        s.event.Invoke();
        EXPECT_EQ(s.calls, c.firstRaise) << c.what;
        s.calls.clear();
        s.event.Invoke();
        EXPECT_EQ(s.calls, c.secondRaise) << c.what;
        EXPECT_EQ(s.event.ListenerCount(), c.secondRaise.size()) << c.what;
    }
}

struct Listener {
    std::vector<std::string>* calls;
    void OnRelease(PointerActionInfo&) { calls->push_back("release"); }
    void OnTap(PointerActionInfo&) { calls->push_back("tap"); }
};

TEST(Event, MemberListenersAreRemovedByObjectAndFunction) {
    std::vector<std::string> calls;
    Listener a{&calls}, b{&calls};
    GestureEvent event;
    event.AddListener<&Listener::OnRelease>(&a);
    event.AddListener<&Listener::OnTap>(&a);
    event.AddListener<&Listener::OnRelease>(&b);
    // What the tile-picking component does when disabled: one of these was never added.
    event.RemoveListener<&Listener::OnTap>(&b);
    event.RemoveListener<&Listener::OnRelease>(&a);
    TouchInfo info;
    event.Invoke(info);
    EXPECT_EQ(calls, (std::vector<std::string>{"tap", "release"}));
    EXPECT_EQ(event.ListenerCount(), 2u);
}

TEST(Event, TokensRemoveFunctionsAndUnknownTokensDoNothing) {
    int hits = 0;
    GestureEvent event;
    const GestureEvent::Token first = event.AddListener([&](PointerActionInfo&) { hits += 1; });
    event.AddListener([&](PointerActionInfo&) { hits += 10; });
    event.RemoveListener(first);
    event.RemoveListener(first);
    event.RemoveListener(0);
    TouchInfo info;
    event.Invoke(info);
    EXPECT_EQ(hits, 10);
}

TEST(Event, ListenersSeeTheRecordTheyAreGiven) {
    GestureEvent event;
    int seenId = -1;
    event.AddListener([&](PointerActionInfo& info) { seenId = dynamic_cast<TouchInfo&>(info).touchId; });
    TouchInfo info;
    info.touchId = 7;
    event.Invoke(info);
    EXPECT_EQ(seenId, 7);
}

// An event whose listeners have all been taken off calls none of them and leaves the
// record as it was given.
TEST(Event, RaisingWithoutListenersDoesNothing) {
    std::vector<std::string> calls;
    Listener a{&calls};
    GestureEvent event;
    event.AddListener<&Listener::OnRelease>(&a);
    const GestureEvent::Token token = event.AddListener([&](PointerActionInfo& info) {
        calls.push_back("lambda");
        info.totalMovement = 99;
    });
    event.RemoveListener<&Listener::OnRelease>(&a);
    event.RemoveListener(token);
    platform::LogCapture log;
    TouchInfo info;
    info.touchId = 3;
    event.Invoke(info);
    GestureEvent never;
    never.Invoke(info);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(info.totalMovement, 0.0f);
    EXPECT_EQ(info.touchId, 3);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(Event, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    platform::LogCapture log;
    GestureEvent event;
    bool later = false;
    event.AddListener([](PointerActionInfo&) { throw std::runtime_error("bad finger"); });
    event.AddListener([&](PointerActionInfo&) { later = true; });
    TouchInfo info;
    event.Invoke(info);
    EXPECT_TRUE(later);
    EXPECT_TRUE(log.HasError("event listener: bad finger"));
}

}  // namespace
