#include "platform/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>

#include "platform/core/Threads.h"

#if !(defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__))
#define TILESTACK_PARALLEL 1
#include <thread>
#endif

namespace platform::Parallel {
namespace {

// More threads than this only queue up for memory bandwidth on the jobs we run.
constexpr size_t kMostWorkers = 8;

// One RunChunks call, shared with its helpers. A helper that the system starts only after
// the caller has done every piece finds none left and ends without touching the work, so
// the caller never waits for a thread that is still queued for a core: on a busy phone
// that wait could be longer than doing the pieces alone.
struct Job {
    const std::function<void(size_t)>* work = nullptr;
    size_t pieces = 0;
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex lock;
    std::condition_variable finished;
    size_t done = 0;
    std::exception_ptr first;

    void Take() {
        for (;;) {
            if (failed.load(std::memory_order_relaxed)) {
                // Skip the rest, but count them so the caller stops waiting.
                const size_t i = next.fetch_add(1);
                if (i >= pieces) return;
                Finish(nullptr);
                continue;
            }
            const size_t i = next.fetch_add(1);
            if (i >= pieces) return;
            std::exception_ptr error;
            try {
                (*work)(i);
            } catch (...) {
                error = std::current_exception();
                failed = true;
            }
            Finish(error);
        }
    }
    void Finish(std::exception_ptr error) {
        std::lock_guard<std::mutex> held(lock);
        if (error && !first) first = error;
        if (++done == pieces) finished.notify_all();
    }
};

}  // namespace

size_t Workers() {
#ifdef TILESTACK_PARALLEL
    return std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMostWorkers);
#else
    return 1;
#endif
}

size_t PiecesFor(size_t items, size_t fewest) {
    if (items == 0) return 0;
    return std::clamp<size_t>(items / std::max<size_t>(fewest, 1), 1, Workers() * 4);
}

void RunChunks(size_t pieces, const std::function<void(size_t)>& work) {
    if (pieces == 0) return;
    auto job = std::make_shared<Job>();
    job->work = &work;
    job->pieces = pieces;
#ifdef TILESTACK_PARALLEL
    static_assert(kHasThreads);
    const size_t helping = std::min(Workers(), pieces) - 1;
    try {
        for (size_t h = 0; h < helping; ++h) std::thread([job] { job->Take(); }).detach();
    } catch (const std::system_error&) {
        // No more threads to be had: the ones started and this one share the pieces.
    }
#endif
    job->Take();
    std::unique_lock<std::mutex> held(job->lock);
    job->finished.wait(held, [&] { return job->done == pieces; });
    if (job->first) std::rethrow_exception(job->first);
}

}  // namespace platform::Parallel
