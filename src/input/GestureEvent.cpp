#include "input/GestureEvent.h"

#include <algorithm>

#include "platform/core/HookGuard.h"

GestureEvent::Token GestureEvent::Add(Handler handler) { return Push(std::move(handler), nullptr, nullptr); }

GestureEvent::Token GestureEvent::Push(Handler handler, const void* target, const void* method) {
    const Token token = nextToken_++;
    listeners_.push_back({token, target, method, std::move(handler), false});
    return token;
}

void GestureEvent::Remove(Token token) {
    for (std::size_t i = 0; i < listeners_.size(); ++i)
        if (listeners_[i].token == token && !listeners_[i].removed) return Retire(i);
}

void GestureEvent::RemoveKeyed(const void* target, const void* method) {
    // The latest addition goes first, so add/add/remove leaves one subscription.
    for (std::size_t i = listeners_.size(); i-- > 0;) {
        const Listener& l = listeners_[i];
        if (!l.removed && l.method == method && l.target == target) return Retire(i);
    }
}

void GestureEvent::Retire(std::size_t index) {
    // While a raise walks the list, erasing would shift the entries under it.
    if (raising_ > 0) listeners_[index].removed = true;
    else listeners_.erase(listeners_.begin() + static_cast<std::ptrdiff_t>(index));
}

void GestureEvent::Raise(PointerActionInfo& info) {
    struct Depth {
        int& n;
        explicit Depth(int& d) : n(d) { ++n; }
        ~Depth() { --n; }
    };
    {
        Depth depth(raising_);
        // Listeners added by a listener wait for the next raise.
        const std::size_t count = listeners_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (listeners_[i].removed) continue;
            // A copy: the listener may add others and move the list's storage.
            Handler handler = listeners_[i].handler;
            platform::GuardCall("gesture listener", [&] { handler(info); });
        }
    }
    if (raising_ == 0) Compact();
}

void GestureEvent::Compact() {
    std::erase_if(listeners_, [](const Listener& l) { return l.removed; });
}

std::size_t GestureEvent::listenerCount() const {
    return static_cast<std::size_t>(
        std::count_if(listeners_.begin(), listeners_.end(), [](const Listener& l) { return !l.removed; }));
}
