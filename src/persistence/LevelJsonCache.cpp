/*
 * Turns level records into the text of the save document and reuses the text of records that did
 * not change. Seed ties kept texts to byte ranges of a loaded file, Pieces formats a record again
 * only where its hash differs, and JoinInParts copies the pieces into buffers at the offsets
 * Layout computed. Layout settles the pieces first, because settling can change a text's size and
 * so shift every later offset. A LevelText takes its bytes from own_ when file_ is null and from
 * file_ otherwise.
 */
#include "persistence/LevelJsonCache.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "persistence/RecordHash.h"
#include "persistence/SaveDocumentReader.h"
#include "platform/data/Json.h"
#include "platform/core/Parallel.h"

namespace {
constexpr std::string_view kHead = "{\"playerCompleteLevel\":[";
constexpr std::string_view kTail = "]}";
// Records per piece of parallel work: fingerprinting one takes a few microseconds.
constexpr size_t kRecordsPerPiece = 16;

template <class F>
void ForEachInPieces(size_t count, const F& each) {
    // Rounds up so a short last piece is not lost: 17 records make two pieces, 0 to 15 and 16
    // alone, where the min below stops the loop. A count of 0 gives no pieces.
    platform::Parallel::RunChunks((count + kRecordsPerPiece - 1) / kRecordsPerPiece, [&](size_t p) {
        const size_t to = std::min(count, (p + 1) * kRecordsPerPiece);
        for (size_t i = p * kRecordsPerPiece; i < to; ++i) each(i);
    });
}
}  // namespace

// The size is taken from own_, since json has been moved from; this works because own_ is declared
// before size_ and so is initialized first.
LevelText::LevelText(std::string json) : own_(std::move(json)), size_(own_.size()) {}

LevelText::LevelText(std::shared_ptr<const OpenedSaveFile> file, size_t offset, size_t size, uint64_t fingerprint)
    : file_(std::move(file)), offset_(offset), size_(size), check_(fingerprint), settled_(false) {}

void LevelText::ReadFromFile(char* out) const {
    try {
        file_->Read(offset_, size_, out);
    } catch (const std::exception& e) {
        throw LostLevelText(std::string("a level record's text can no longer be read back from the save file (") +
                            e.what() + ")");
    }
}

void LevelText::Settle() const {
    if (settled_) return;
    platform::PaddedText text(size_);
    ReadFromFile(text.data());
    // The text is checked by what it reads to: the record read from it at the load.
    LevelInfoToSave record;
    try {
        platform::FromPaddedJson(text.view(), record);
    } catch (const std::exception&) {
        throw LostLevelText("a level record's text in the save file changed while the game ran");
    }
    // Before settling only the record's hash is known, so the parsed record is compared and not
    // its bytes; white space alone does not fail here.
    if (RecordHash::Of(record) != check_)
        throw LostLevelText("a level record's text in the save file changed while the game ran");
    std::string ours = platform::ToJson(record);
    // A text spelled otherwise moves to memory with its new size, and dropping file_ sends CopyTo
    // down the memory branch.
    if (ours != text.view()) {
        own_ = std::move(ours);
        size_ = own_.size();
        file_.reset();
    } else {
        // From here check_ is a hash of the bytes, which CopyTo can compare without parsing.
        check_ = RecordHash::OfText(text.view());
    }
    settled_ = true;
}

void LevelText::CopyTo(char* out) const {
    if (!file_) {
        std::memcpy(out, own_.data(), own_.size());
        return;
    }
    if (!settled_) throw std::logic_error("a level record's text from a file is copied only once settled");
    ReadFromFile(out);
    // The bytes are already in `out` when this throws, so the caller must discard that buffer.
    if (RecordHash::OfText({out, size_}) != check_)
        throw LostLevelText("a level record's text in the save file changed while the game ran");
}

void LevelText::MovedTo(std::shared_ptr<const OpenedSaveFile> file, size_t offset) const {
    // The hash must be taken before own_ is emptied. A text already in a file keeps its check_, as
    // its bytes are the same at the new place.
    if (!file_) {
        check_ = RecordHash::OfText(own_);
        // Swapping with an empty string gives the buffer up, where clear() could keep its
        // capacity.
        std::string().swap(own_);
    }
    file_ = std::move(file);
    offset_ = offset;
}

std::vector<LevelJsonCache::Piece> LevelJsonCache::Pieces(std::vector<LevelInfoToSave>& records) {
    // Kept texts are matched by index, so a record inserted in the middle makes the ones after it
    // mismatch and be formatted again.
    kept_.resize(records.size());
    std::atomic<size_t> rewritten{0};
    ForEachInPieces(records.size(), [&](size_t i) {
        const uint64_t hash = RecordHash::Of(records[i]);
        Kept& kept = kept_[i];
        if (!kept.json || kept.hash != hash) {
            // A changed record gets a new LevelText and the old one is left untouched, so a writer
            // still holding the old piece can go on reading it.
            kept.json = std::make_shared<const LevelText>(platform::ToJson(records[i]));
            kept.hash = hash;
            rewritten.fetch_add(1, std::memory_order_relaxed);
        }
    });
    lastRewritten_ = rewritten;
    std::vector<Piece> out;
    out.reserve(kept_.size());
    for (const Kept& kept : kept_) out.push_back(kept.json);
    return out;
}

void LevelJsonCache::Seed(const SaveDocument& document, size_t count) {
    kept_.clear();
    if (!document.file) return;
    // Records past this count have no kept text, and Pieces formats them.
    count = std::min({count, document.levels.size(), document.fingerprints.size()});
    kept_.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const LevelSpan& span = document.levels[i];
        kept_[i] = Kept{document.fingerprints[i], std::make_shared<const LevelText>(document.file, span.offset, span.size,
                                                                                    document.fingerprints[i])};
    }
}

size_t LevelJsonCache::Layout(const std::vector<Piece>& pieces, std::vector<size_t>& offsets) {
    if (std::any_of(pieces.begin(), pieces.end(), [](const Piece& p) { return !p->Settled(); }))
        ForEachInPieces(pieces.size(), [&](size_t i) { pieces[i]->Settle(); });
    const size_t n = pieces.size();
    offsets.assign(n, 0);
    // With texts of 10 and 20 bytes the head takes 24, so the offsets are 24 and 35 (the comma is
    // at 34) and the length is 35 + 20 + 2 = 57.
    size_t size = kHead.size();
    for (size_t i = 0; i < n; ++i) {
        if (i) ++size;  // the comma
        offsets[i] = size;
        size += pieces[i]->Size();
    }
    return size + kTail.size();
}

size_t LevelJsonCache::JoinInParts(const std::vector<Piece>& pieces, size_t partBytes, std::vector<size_t>& offsets,
                                   const std::function<void(std::string_view)>& part, size_t from) {
    const size_t size = Layout(pieces, offsets);
    const size_t n = pieces.size();
    // A part runs from the comma before its first piece to the comma before the next part's;
    // the first runs from `from`, which may fall inside a piece.
    const auto startOf = [&](size_t i) { return i == 0 ? 0 : i == n ? size - kTail.size() : offsets[i] - 1; };
    from = std::min(from, size);
    // Skips the parts that end at or before `from`. With offsets 24 and 35 and length 57, `from` =
    // 40 starts at the second piece, whose part begins at its comma, 34.
    size_t first = 0;
    while (first < n && startOf(first + 1) <= from) ++first;
    // Copies the bytes [at, at + text.size()) of the document that fall in [lo, lo + out.size()).
    const auto place = [](std::string_view text, size_t at, size_t lo, std::string& out) {
        const size_t begin = std::max(at, lo), end = std::min(at + text.size(), lo + out.size());
        if (begin < end) std::memcpy(out.data() + (begin - lo), text.data() + (begin - at), end - begin);
    };
    std::string buffer;
    std::string cut;  // the piece `from` falls inside
    // Runs at least once, so an empty list still yields the head and the tail.
    do {
        size_t end = first + 1;
        while (end < n && startOf(end) - startOf(first) < partBytes) ++end;
        if (end >= n) end = n;
        const size_t lo = std::max(startOf(first), from), to = end == n ? size : startOf(end);
        // Filling with commas puts the separators in place; the head, the pieces and the tail
        // overwrite the rest.
        buffer.assign(to - lo, ',');
        place(kHead, 0, lo, buffer);
        if (end == n) place(kTail, size - kTail.size(), lo, buffer);
        size_t whole = first;
        // CopyTo writes a whole text, so a piece that starts before this part goes through `cut`
        // and only its remaining bytes are placed.
        if (first < n && offsets[first] < lo) {
            cut.resize(pieces[first]->Size());
            pieces[first]->CopyTo(cut.data());
            place(cut, offsets[first], lo, buffer);
            ++whole;
        }
        ForEachInPieces(end - std::min(whole, end), [&](size_t k) {
            pieces[whole + k]->CopyTo(buffer.data() + (offsets[whole + k] - lo));
        });
        // The buffer is reused for the next part, so the view holds only during this call.
        part(buffer);
        first = end;
    } while (first < n);
    return size;
}

std::string LevelJsonCache::Join(const std::vector<Piece>& pieces, std::vector<size_t>* offsets) {
    std::string document;
    std::vector<size_t> at;
    JoinInParts(pieces, SIZE_MAX, at, [&](std::string_view part) { document.append(part); });
    if (offsets) *offsets = std::move(at);
    return document;
}
