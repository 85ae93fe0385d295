#include "persistence/SaveFileWriter.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>

#include "persistence/IOHelper.h"
#include "persistence/OpenedSaveFile.h"

namespace {
// Bytes of the document made, sealed and written at a time.
constexpr size_t kPartBytes = size_t{4} << 20;
}  // namespace

SaveFileWriter::SaveFileWriter(bool ownThread) {
    if (ownThread) thread_ = std::thread([this] { Run(); });
}

SaveFileWriter::~SaveFileWriter() {
    if (!thread_.joinable()) return;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        idle_.wait(lock, [this] { return !writing_ && !waiting_; });
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void SaveFileWriter::Submit(std::vector<LevelInfoToSave>& records, std::string path, std::string key,
                            std::optional<AppConstKeys::Values> keys, int alsoAnswers) {
    if (refused_.count(path))
        throw std::runtime_error("save file " + path + " holds an unreadable save that was not kept aside; not writing over it");
    const int savesWithKeys = keys ? 1 + alsoAnswers : 0;
    Job job{cache_.Pieces(records), std::move(path), std::move(key), std::move(keys), savesWithKeys, records.size()};
    lastHandedRecords_ = records.size();
    handedUnrested_ = Busy() || !Rested();
    if (!thread_.joinable()) {
        Outcome outcome = Write(job);
        if (outcome.textsLost) cache_.Clear();
        std::lock_guard<std::mutex> lock(mutex_);
        outcomes_.push_back(std::move(outcome));
        return;
    }
    std::optional<Job> replaced;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        replaced = std::move(waiting_);
        if (replaced) {
            job.savesWithKeys += replaced->savesWithKeys;
            if (!job.keys) job.keys = std::move(replaced->keys);
        }
        waiting_ = std::move(job);
    }
    wake_.notify_all();
    // `replaced` goes here, off the lock: its pieces may be the last of their texts.
}

std::vector<SaveFileWriter::Outcome> SaveFileWriter::TakeOutcomes() {
    std::vector<Outcome> taken;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        taken.swap(outcomes_);
    }
    for (const Outcome& outcome : taken)
        if (outcome.textsLost) cache_.Clear();  // the next save formats every record anew
    return taken;
}

void SaveFileWriter::Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return !writing_ && !waiting_; });
}

bool SaveFileWriter::WaitForAWriteOf(size_t records) {
    std::unique_lock<std::mutex> lock(mutex_);
    const auto done = [&] { return (!writing_ && !waiting_) || lastStartedRecords_ >= records; };
    if (done()) return false;
    idle_.wait(lock, done);
    return true;
}

bool SaveFileWriter::Busy() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return writing_ || waiting_;
}

bool SaveFileWriter::Rested() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::chrono::steady_clock::now() >= restedAt_;
}

void SaveFileWriter::Run() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || waiting_.has_value(); });
            if (!waiting_) return;
            job = std::move(*waiting_);
            waiting_.reset();
            writing_ = true;
            lastStartedRecords_ = job.records;
        }
        idle_.notify_all();  // a frame may wait for this write to start
        const auto started = std::chrono::steady_clock::now();
        Outcome outcome = Write(job);
        const auto ended = std::chrono::steady_clock::now();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            outcomes_.push_back(std::move(outcome));
            writing_ = false;
            restedAt_ = ended + (ended - started);
        }
        idle_.notify_all();
    }
}

size_t SaveFileWriter::KeptBytes(const Job& job) const {
    constexpr size_t kGroup = 48;
    if (!written_ || written_->path != job.path || written_->key != job.key) return 0;
    const Written& last = *written_;
    // Written over in place since (not by us): its text is not known any more.
    if (!last.file->Text().Unchanged()) return 0;
    std::vector<size_t> offsets;
    LevelJsonCache::Layout(job.pieces, offsets);
    // A piece is the same text as long as it is the same piece: pieces never change once
    // written. Up to the first piece that is not, both documents are the same bytes.
    const size_t n = std::min(last.pieces.size(), job.pieces.size());
    size_t same = 0;
    while (same < n && last.pieces[same] == job.pieces[same]) ++same;
    size_t firstChanged;
    if (same < n)
        firstChanged = offsets[same];
    else if (job.pieces.size() > n)
        firstChanged = last.plainBytes - 2;  // "]}" became the comma before the next record
    else if (last.pieces.size() > n)
        firstChanged = n == 0 ? 0 : last.offsets[n] - 1;  // the comma before the first record dropped
    else
        firstChanged = last.plainBytes;
    return firstChanged / kGroup * kGroup;
}

SaveFileWriter::Outcome SaveFileWriter::Write(Job& job) {
    Outcome outcome;
    outcome.path = job.path;
    outcome.keys = std::move(job.keys);
    outcome.savesWithKeys = job.savesWithKeys;
    size_t plainBytes = 0;
    std::vector<size_t> offsets;
    try {
        // A part at a time: the document of a long history is tens of megabytes, and neither
        // it nor its sealed text is ever held whole.
        const size_t keep = KeptBytes(job);
        const auto produce = [&](const platform::Files::WritePart& write) {
            plainBytes = LevelJsonCache::JoinInParts(job.pieces, kPartBytes, offsets, write, keep);
        };
        if (keep > 0)
            IOHelper::WriteEncipheredAfter(job.path, job.key, written_->file->Text(), keep / 3 * 4, produce);
        else
            IOHelper::WriteEncipheredInParts(job.path, job.key, produce);
        outcome.written = true;
        outcome.keptBytes = keep;
    } catch (const LostLevelText& e) {
        written_.reset();
        outcome.error = e.what();
        outcome.textsLost = true;
        return outcome;
    } catch (const std::exception& e) {
        written_.reset();
        outcome.error = e.what();
        return outcome;
    }
    written_.reset();
    // From now on the texts are read back from the file just written. A file that is not
    // the one written (replaced by something else in between) is not used: the texts in
    // memory stay there, and those in an older file stay in that one, still open.
    try {
        auto file = std::make_shared<const OpenedSaveFile>(job.path, job.key);
        if (file->TextSize() == OpenedSaveFile::TextSizeOf(plainBytes)) {
            for (size_t i = 0; i < job.pieces.size(); ++i) job.pieces[i]->MovedTo(file, offsets[i]);
            written_ = Written{std::move(file), std::move(job.pieces), std::move(offsets), plainBytes, job.path, job.key};
        }
    } catch (const std::exception&) {
    }
    return outcome;
}
