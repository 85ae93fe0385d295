#pragma once
// Whether this build can start threads. A page served by a plain web server has no shared
// memory (that needs cross-origin isolation headers), so the browser build does the work
// that would go to a thread on the frame thread instead.
namespace platform {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kHasThreads = false;
#else
inline constexpr bool kHasThreads = true;
#endif

}  // namespace platform
