#pragma once
// Runs independent pieces of one job on several cores at once: the save file's Base64 and
// AES blocks, its level records, the fingerprints of the records. This is the only place
// that starts such threads, so a build without threads (the browser) runs the same pieces
// one after another here and nowhere else has to know.
#include <cstddef>
#include <functional>

namespace platform::Parallel {

// How many pieces run at once at most (1 in a build without threads).
size_t Workers();

// Calls work(i) for every i in [0, pieces) and returns once all have returned. The caller's
// thread takes pieces too. When a piece throws, the pieces not yet started are skipped and
// the first exception is thrown here.
void RunChunks(size_t pieces, const std::function<void(size_t)>& work);

// The piece count for `items` items of which `fewest` are worth a piece of their own.
size_t PiecesFor(size_t items, size_t fewest);

}  // namespace platform::Parallel
