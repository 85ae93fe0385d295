#pragma once
// The coroutine library under one name. libc++ before 14 (the one emscripten ships for the
// browser build) still keeps it in <experimental/coroutine>, in std::experimental; the
// compiler looks in both places, so only our spelling has to follow.
#if __has_include(<coroutine>)
#include <coroutine>
namespace platform::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace platform::coro
#else
#include <experimental/coroutine>
namespace platform::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace platform::coro
#endif
