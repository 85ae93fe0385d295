/*
 * Hands one job at a time from the caller to a worker thread. Submit waits until busy_ is false,
 * stores the job and wakes Run, which takes it out, writes it without holding the lock, then files
 * the outcome and clears busy_. mutex_ guards job_, busy_, stopping_ and outcomes_. Without a
 * thread, Submit does the write itself.
 */
#include "persistence/SaveFileWriter.h"

#include <exception>
#include <stdexcept>

#include "persistence/IOHelper.h"

SaveFileWriter::SaveFileWriter(bool ownThread) {
    if (ownThread) thread_ = std::thread([this] { Run(); });
}

SaveFileWriter::~SaveFileWriter() {
    if (!thread_.joinable()) return;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        idle_.wait(lock, [this] { return !busy_; });
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void SaveFileWriter::Submit(std::vector<LevelInfoToSave>& records, std::string path, std::string key,
                            std::optional<AppConstKeys::Values> keys) {
    if (refused_.count(path))
        throw std::runtime_error("save file " + path + " holds an unreadable save that was not kept aside; not writing over it");
    // The pieces are made on the caller's thread, before the wait, so the worker is never handed
    // the record list itself.
    Job job{cache_.Pieces(records), std::move(path), std::move(key), std::move(keys)};
    {
        std::unique_lock<std::mutex> lock(mutex_);
        idle_.wait(lock, [this] { return !busy_; });
        job_ = std::move(job);
        busy_ = true;
        if (!thread_.joinable()) {
            // busy_ is false again when this returns, so a later wait does not block.
            WriteJobInHand();
            return;
        }
    }
    wake_.notify_all();
}

void SaveFileWriter::WriteJobInHand() {
    Job job = std::move(*job_);
    job_.reset();
    outcomes_.push_back(Write(job));
    busy_ = false;
}

std::vector<SaveFileWriter::Outcome> SaveFileWriter::TakeOutcomes() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Outcome> taken;
    taken.swap(outcomes_);
    return taken;
}

void SaveFileWriter::Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return !busy_; });
}

bool SaveFileWriter::Busy() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return busy_;
}

void SaveFileWriter::Run() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || job_.has_value(); });
            // Having no job here means stopping_ ended the wait; a job still in hand is written
            // first.
            if (!job_) return;
            job = std::move(*job_);
            job_.reset();
        }
        Outcome outcome = Write(job);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // The outcome is filed under the same lock that clears busy_, so TakeOutcomes finds it
            // once Wait has returned.
            outcomes_.push_back(std::move(outcome));
            busy_ = false;
        }
        idle_.notify_all();
    }
}

SaveFileWriter::Outcome SaveFileWriter::Write(Job& job) {
    Outcome outcome;
    outcome.path = job.path;
    outcome.keys = std::move(job.keys);
    // A failure becomes an outcome here, since an exception leaving the thread would terminate the
    // program.
    try {
        const std::string document = LevelJsonCache::Join(job.pieces);
        job.pieces.clear();  // the kept texts of replaced records can go now
        IOHelper::WriteEnciphered(job.path, document, job.key);
        outcome.written = true;
    } catch (const std::exception& e) {
        outcome.error = e.what();
    }
    return outcome;
}
