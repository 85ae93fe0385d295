/*
 * Spreads numbered pieces of a job over a few threads and waits until they are finished. PiecesFor
 * turns an item count into a piece count, and RunChunks calls the work once per piece number. The
 * calling thread works too, and the threads share one counter, so a slow piece does not hold up
 * the rest.
 */
#include "platform/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <vector>

#include "platform/Threads.h"

#if !(defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__))
#define TILESTACK_PARALLEL 1
#include <thread>
#endif

namespace platform::Parallel {
namespace {
// More threads than this only queue up for memory bandwidth on the jobs we run.
constexpr size_t kMostWorkers = 8;
}  // namespace

size_t Workers() {
#ifdef TILESTACK_PARALLEL
    return std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMostWorkers);
#else
    return 1;
#endif
}

// 1000 items with at least 100 a piece make 10 pieces; the upper limit is four per worker. Fewer
// items than `fewest` still make one piece.
size_t PiecesFor(size_t items, size_t fewest) {
    if (items == 0) return 0;
    return std::clamp<size_t>(items / std::max<size_t>(fewest, 1), 1, Workers() * 4);
}

void RunChunks(size_t pieces, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr first;
    std::mutex firstLock;
    auto take = [&] {
        // After a failure no new piece is claimed, but those already running finish.
        for (size_t i; !failed.load(std::memory_order_relaxed) && (i = next.fetch_add(1)) < pieces;) {
            try {
                work(i);
            } catch (...) {
                std::lock_guard<std::mutex> lock(firstLock);
                if (!first) first = std::current_exception();
                failed = true;
            }
        }
    };
#ifdef TILESTACK_PARALLEL
    static_assert(kHasThreads);
    std::vector<std::thread> helpers;
    // The calling thread takes a share, so one helper fewer is started.
    const size_t helping = std::min(Workers(), pieces) - (pieces ? 1 : 0);
    helpers.reserve(helping);
    try {
        for (size_t h = 0; h < helping; ++h) helpers.emplace_back(take);
    } catch (const std::system_error&) {
        // No more threads to be had: the ones started and this one share the pieces.
    }
    take();
    for (std::thread& t : helpers) t.join();
#else
    take();
#endif
    // Read without the lock, since the helpers have been joined.
    if (first) std::rethrow_exception(first);
}

}  // namespace platform::Parallel
