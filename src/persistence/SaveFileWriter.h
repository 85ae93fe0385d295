#pragma once
// Writes the save file on a thread of its own. Enciphering, encoding and writing a file
// of many megabytes takes longer than a frame; the frame only fingerprints the records,
// formats the ones that changed (LevelJsonCache) and hands the pieces over. What happened
// to each write comes back as an Outcome that a later frame takes, so whatever must follow
// a good write (the stored settings) is done on the frame thread, and only after the file
// is safely on disk. The frame never waits for the writer: a save handed over while another
// is being written waits for its turn, and a newer save handed over before its turn comes
// takes its place, so the file always gets the newest state and a disk slower than the
// saves come (or a game running faster than real time) never holds play up.
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "persistence/AppConstKeys.h"
#include "persistence/LevelInfoToSave.h"
#include "persistence/LevelJsonCache.h"
#include "persistence/OpenedSaveFile.h"
#include "platform/core/Threads.h"

class SaveFileWriter {
public:
    struct Outcome {
        bool written = false;
        std::string path;
        std::string error;                      // why the write failed
        std::optional<AppConstKeys::Values> keys;  // to store once the file is written
        // How many saves with keys this write answers: itself and the ones whose turn it took.
        int savesWithKeys = 0;
        // The file no longer held the texts of unchanged records (see LostLevelText).
        bool textsLost = false;
        // How many bytes at the start of the document were kept from the file this writer
        // wrote before, as they stood there, rather than sealed again.
        size_t keptBytes = 0;
    };

    // Without a thread of its own (a build that has none) every write is done inside
    // Submit, and its outcome is there for the next TakeOutcomes.
    explicit SaveFileWriter(bool ownThread = platform::kHasThreads);
    // Finishes the write in hand (a save under way is not thrown away), then stops.
    ~SaveFileWriter();
    SaveFileWriter(const SaveFileWriter&) = delete;
    SaveFileWriter& operator=(const SaveFileWriter&) = delete;

    // Hands the records over to be written to `path` with `key`, without waiting: a write
    // still in hand is finished first, and a save still waiting for its turn is replaced by
    // this one (its keys too, which this one carries on when it has none of its own), so
    // saves land in the order they were asked for and none lands older than one before it.
    // Throws std::runtime_error for a path it was told not to replace. Frame thread only.
    // `alsoAnswers`: saves with keys asked for earlier that this one, having keys, stands for.
    void Submit(std::vector<LevelInfoToSave>& records, std::string path, std::string key,
                std::optional<AppConstKeys::Values> keys, int alsoAnswers = 0);
    // The outcomes of the writes finished since the last call, oldest first.
    std::vector<Outcome> TakeOutcomes();
    // Blocks until no write is in hand or waiting.
    void Wait();
    bool Busy() const;
    // Whether the disk has had, since the last write ended, at least as long as that write
    // took. A save of the same levels as the last one (only the board in play moved) waits
    // for that as it waits for a write in hand: a game running far faster than real time
    // then keeps the disk busy half the time at most instead of all of it, and every write
    // of the whole file is one the other work on the disk (the log, the settings) waits
    // behind.
    bool Rested() const;
    // Blocks until the last write started holds at least `records` level records, or nothing
    // is in hand or waiting. Returns whether it had to wait.
    bool WaitForAWriteOf(size_t records);
    // How many level records the last save handed over held. Frame thread only.
    size_t LastHandedRecords() const { return lastHandedRecords_; }
    // The frame's count of saves asked for while a write was in hand (Busy()), or before the
    // disk had rested after one (Rested()), that need not be handed over yet: each is only
    // counted, and the first frame that finds them due (DeferredDue()) takes one save for
    // all of them, with the state of that moment. Frame thread only.
    void Defer() {
        if (Busy()) behindAWrite_ = true;
        ++deferred_;
    }
    int Deferred() const { return deferred_; }
    int TakeDeferred() {
        behindAWrite_ = false;
        return std::exchange(deferred_, 0);
    }
    // Whether the saves counted are due, once no write is in hand: once the disk has rested
    // (Rested()), or at once for a save asked for while a write was in hand, unless that
    // write itself went without a rest before it. Frame thread only.
    bool DeferredDue() const {
        return deferred_ > 0 && !Busy() && (Rested() || (behindAWrite_ && !handedUnrested_));
    }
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
        int savesWithKeys = 0;
        size_t records = 0;
    };
    // The file the last write made, as it made it: the next write keeps its text up to the
    // first byte that changed (ECB seals 16 bytes at a time and Base64 spells 3 bytes as 4
    // characters, so 48 bytes stand as 64 characters on their own) and seals only the rest.
    struct Written {
        std::shared_ptr<const OpenedSaveFile> file;
        std::vector<LevelJsonCache::Piece> pieces;  // its records' texts, in order
        std::vector<size_t> offsets;                // where each starts in its document
        size_t plainBytes = 0;
        std::string path;
        std::string key;
    };
    void Run();
    // Takes `job` as the one waiting, in place of any waiting before it; the mutex is held.
    void Queue(Job job);
    Outcome Write(Job& job);
    // How many bytes at the start of `job`'s document the last written file holds as they
    // are to be, in whole 48-byte groups; 0 when that file is not to be used.
    size_t KeptBytes(const Job& job) const;

    LevelJsonCache cache_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<Job> waiting_;  // its turn comes when the write in hand is done
    bool writing_ = false;
    bool stopping_ = false;
    std::vector<Outcome> outcomes_;
    std::set<std::string> refused_;
    std::optional<Written> written_;  // the writer's own (the writer thread's, or Submit's without one)
    std::chrono::steady_clock::time_point restedAt_{};  // when the last write ended, plus what it took
    size_t lastStartedRecords_ = 0;  // how many level records the last write started holds
    size_t lastHandedRecords_ = 0;   // the frame's
    int deferred_ = 0;
    bool behindAWrite_ = false;  // a save counted while a write was in hand
    bool handedUnrested_ = false;  // the last save was handed over before the disk had rested
    std::thread thread_;
};
