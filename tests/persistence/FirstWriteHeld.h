#pragma once
// Holds the first save-file write made from now on in hand, just before its rename, until
// Release(): what a slow disk looks like to the frame. Every write must be done before the
// holder goes (the hook is not changed while the writer thread may call it).
#include <future>

#include "platform/data/Files.h"

namespace tilestack_test {

class FirstWriteHeld {
public:
    FirstWriteHeld() {
        platform::Files::SetAtomicWriteHookForTests([this] {
            if (!first_) return;
            first_ = false;
            entered_.set_value();
            released_.wait();
        });
    }
    ~FirstWriteHeld() { platform::Files::SetAtomicWriteHookForTests({}); }
    FirstWriteHeld(const FirstWriteHeld&) = delete;
    FirstWriteHeld& operator=(const FirstWriteHeld&) = delete;
    void WaitUntilHeld() { entered_.get_future().wait(); }
    void Release() { release_.set_value(); }

private:
    std::promise<void> release_;
    std::shared_future<void> released_ = release_.get_future().share();
    std::promise<void> entered_;
    bool first_ = true;  // the writer thread's only
};

}  // namespace tilestack_test
