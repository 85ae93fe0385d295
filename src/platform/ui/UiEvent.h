#pragma once
// A list of listeners raised together (a button's onClick, a toggle's onValueChanged).
// Listeners are copied before raising, so a listener may add or remove listeners; one that
// throws is logged and the others still run.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/HookGuard.h"

namespace platform {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns a handle for RemoveListener.
    int AddListener(Listener listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void RemoveListener(int handle) {
        std::erase_if(listeners_, [handle](const Entry& e) { return e.id == handle; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& e : snapshot)
            if (e.listener) GuardCall("UI event listener", [&] { e.listener(args...); });
    }

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    int lastId_ = 0;
};

}  // namespace platform
