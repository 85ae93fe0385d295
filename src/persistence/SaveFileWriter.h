#pragma once
// Writes the save file on a thread of its own. Enciphering, encoding and writing a file
// of many megabytes takes longer than a frame; the frame only fingerprints the records,
// formats the ones that changed (LevelJsonCache) and hands the pieces over. What happened
// to each write comes back as an Outcome that a later frame takes, so whatever must follow
// a good write (the stored settings) is done on the frame thread, and only after the file
// is safely on disk.
#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "persistence/AppConstKeys.h"
#include "persistence/LevelInfoToSave.h"
#include "persistence/LevelJsonCache.h"
#include "platform/core/Threads.h"

class SaveFileWriter {
public:
    struct Outcome {
        bool written = false;
        std::string path;
        std::string error;                      // why the write failed
        std::optional<AppConstKeys::Values> keys;  // to store once the file is written
    };

    // Without a thread of its own (a build that has none) every write is done inside
    // Submit, and its outcome is there for the next TakeOutcomes.
    explicit SaveFileWriter(bool ownThread = platform::kHasThreads);
    // Finishes the write in hand (a save under way is not thrown away), then stops.
    ~SaveFileWriter();
    SaveFileWriter(const SaveFileWriter&) = delete;
    SaveFileWriter& operator=(const SaveFileWriter&) = delete;

    // Starts writing the records to `path` with `key`. A write still in hand is waited for
    // first, so saves land in the order they were asked for. Throws std::runtime_error for
    // a path it was told not to replace. Frame thread only.
    void Submit(std::vector<LevelInfoToSave>& records, std::string path, std::string key,
                std::optional<AppConstKeys::Values> keys);
    // The outcomes of the writes finished since the last call, oldest first.
    std::vector<Outcome> TakeOutcomes();
    // Blocks until no write is in hand.
    void Wait();
    bool Busy() const;
    // Never write over this file in this run (an unreadable save that could not be moved
    // out of the way still holds the player's history).
    void RefuseToReplace(const std::string& path) { refused_.insert(path); }

    LevelJsonCache& cache() { return cache_; }

private:
    struct Job {
        std::vector<LevelJsonCache::Piece> pieces;
        std::string path;
        std::string key;
        std::optional<AppConstKeys::Values> keys;
    };
    void Run();
    // Writes the job in hand and files its outcome; the mutex is held by the caller.
    void WriteJobInHand();
    static Outcome Write(Job& job);

    LevelJsonCache cache_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<Job> job_;
    bool busy_ = false;
    bool stopping_ = false;
    std::vector<Outcome> outcomes_;
    std::set<std::string> refused_;
    std::thread thread_;
};
