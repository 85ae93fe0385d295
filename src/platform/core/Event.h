#pragma once
// A list of listeners raised together: a button's onClick, a toggle's onValueChanged, a
// finger's tapped or released. A listener is a function (AddListener hands back a token for
// RemoveListener) or a member function of an object, whose identity is the pair (object,
// member function), so a component never has to keep a handle:
//
//     ctrl->released.AddListener<&GameTouchCtrl::OnRelease>(this);
//     ctrl->released.RemoveListener<&GameTouchCtrl::OnRelease>(this);
//
// Listeners may change the list while it is raised, under one rule: a listener removed
// during a raise is not called after its removal (not even by an outer raise still walking
// the list), and one added during a raise is first called by the next raise (a raise started
// from inside a listener counts as a next one). An exception escaping a listener is logged
// and the others still run.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/HookGuard.h"

namespace platform {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Token = std::uint64_t;  // 0 is never handed out

    // Adds a function; keep the token to remove it.
    Token AddListener(Listener listener) { return Push(std::move(listener), nullptr, nullptr); }
    // Removes the function added with this token; unknown tokens (and 0) do nothing.
    void RemoveListener(Token token) {
        for (std::size_t i = 0; i < listeners_.size(); ++i)
            if (listeners_[i].token == token && !listeners_[i].removed) return Retire(i);
    }

    // Adds `target->Method`. Adding the same pair twice calls it twice.
    template <auto Method, class C>
    void AddListener(C* target) {
        Push([target](Args... args) { (target->*Method)(args...); }, target, &kMethodTag<Method>);
    }
    // Removes the latest addition of `target->Method`; nothing when it is not subscribed.
    template <auto Method, class C>
    void RemoveListener(C* target) {
        for (std::size_t i = listeners_.size(); i-- > 0;) {
            const Entry& e = listeners_[i];
            if (!e.removed && e.method == &kMethodTag<Method> && e.target == target) return Retire(i);
        }
    }

    void RemoveAllListeners() {
        for (std::size_t i = listeners_.size(); i-- > 0;)
            if (!listeners_[i].removed) Retire(i);
    }
    std::size_t ListenerCount() const {
        return static_cast<std::size_t>(
            std::count_if(listeners_.begin(), listeners_.end(), [](const Entry& e) { return !e.removed; }));
    }

    // Calls every listener, in the order they were added.
    void Invoke(Args... args) {
        {
            Depth depth(raising_);
            // Entries are only marked while a raise runs, so the first `count` stay in place;
            // anything past them was added by a listener and waits for the next raise.
            const std::size_t count = listeners_.size();
            for (std::size_t i = 0; i < count; ++i) {
                if (listeners_[i].removed) continue;
                // A copy: the listener may add others and move the list's storage under it.
                const Listener call = listeners_[i].listener;
                GuardCall("event listener", [&] { call(args...); });
            }
        }
        if (raising_ == 0 && marked_) {
            std::erase_if(listeners_, [](const Entry& e) { return e.removed; });
            marked_ = false;
        }
    }

private:
    struct Entry {
        Token token = 0;
        const void* target = nullptr;  // with `method`, the identity of a member listener
        const void* method = nullptr;
        Listener listener;
        bool removed = false;
    };
    struct Depth {
        int& n;
        explicit Depth(int& d) : n(d) { ++n; }
        ~Depth() { --n; }
    };

    // A distinct address per member function; writable, so a linker never folds two of them.
    template <auto Method>
    static inline char kMethodTag = 0;

    Token Push(Listener listener, const void* target, const void* method) {
        const Token token = nextToken_++;
        listeners_.push_back({token, target, method, std::move(listener), false});
        return token;
    }
    void Retire(std::size_t index) {
        // While a raise walks the list, erasing would shift the entries under it.
        if (raising_ > 0) {
            listeners_[index].removed = true;
            marked_ = true;
        } else {
            listeners_.erase(listeners_.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }

    std::vector<Entry> listeners_;
    Token nextToken_ = 1;
    int raising_ = 0;  // nesting depth of Invoke
    bool marked_ = false;
};

}  // namespace platform
