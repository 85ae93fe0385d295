#pragma once
// One gesture notification (pressed, tapped, dragged, ...) and its listeners. A component
// subscribes a member function and takes the same one off again, like this:
//
//     ctrl->released.Add<&GameTouchCtrl::OnRelease>(this);
//     ctrl->released.Remove<&GameTouchCtrl::OnRelease>(this);
//
// The pair (object, member function) is the listener's identity, so a component never has
// to keep a handle, and taking off a listener that was never added does nothing. Plain
// functions and lambdas get a token from Add to hand back to Remove.
//
// Raising is safe against listeners that add or remove listeners: a listener removed during
// a raise is not called after its removal, one added during a raise is called from the next
// raise on. An exception escaping a listener is logged and the others still run.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

struct PointerActionInfo;

class GestureEvent {
public:
    using Handler = std::function<void(PointerActionInfo&)>;
    using Token = std::uint64_t;  // 0 is never handed out

    // Adds a listener for plain functions and lambdas; keep the token to remove it.
    Token Add(Handler handler);
    // Removes the listener added with this token; unknown tokens (and 0) do nothing.
    void Remove(Token token);

    // Adds `target->Method` as a listener. Adding the same pair twice calls it twice.
    template <auto Method, class C>
    void Add(C* target) {
        Handler call = [target](PointerActionInfo& info) { (target->*Method)(info); };
        Push(std::move(call), target, &kMethodTag<Method>);
    }
    // Removes the latest addition of `target->Method`; nothing when it is not subscribed.
    template <auto Method, class C>
    void Remove(C* target) {
        RemoveKeyed(target, &kMethodTag<Method>);
    }

    // Calls every listener with the record, in the order they were added.
    void Raise(PointerActionInfo& info);

    std::size_t listenerCount() const;

private:
    struct Listener {
        Token token = 0;
        const void* target = nullptr;  // with `method`, the identity of a member listener
        const void* method = nullptr;
        Handler handler;
        bool removed = false;
    };

    // A distinct address per member function; writable, so a linker never folds two of them.
    template <auto Method>
    static inline char kMethodTag = 0;

    Token Push(Handler handler, const void* target, const void* method);
    void RemoveKeyed(const void* target, const void* method);
    void Retire(std::size_t index);
    void Compact();

    std::vector<Listener> listeners_;
    Token nextToken_ = 1;
    int raising_ = 0;  // nesting depth of Raise; removal only marks entries while above 0
};
