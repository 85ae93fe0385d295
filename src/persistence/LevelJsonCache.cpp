#include "persistence/LevelJsonCache.h"

#include <algorithm>
#include <atomic>

#include "persistence/RecordHash.h"
#include "persistence/SaveDocumentReader.h"
#include "platform/data/Json.h"
#include "platform/core/Parallel.h"

namespace {
constexpr std::string_view kHead = "{\"playerCompleteLevel\":[";
constexpr std::string_view kTail = "]}";
// Records per piece of parallel work: fingerprinting one takes a few microseconds.
constexpr size_t kRecordsPerPiece = 16;
}  // namespace

LevelText::LevelText(std::string json) : own_(std::move(json)), text_(own_), settled_(true) {}

LevelText::LevelText(std::shared_ptr<const platform::PaddedText> document, std::string_view text)
    : document_(std::move(document)), text_(text), settled_(false) {}

std::string_view LevelText::Text() const {
    if (!settled_) {
        LevelInfoToSave record;
        platform::FromPaddedJson(text_, record);  // read once already, at the load
        std::string ours = platform::ToJson(record);
        if (ours != text_) {
            own_ = std::move(ours);
            text_ = own_;
            document_.reset();
        }
        settled_ = true;
    }
    return text_;
}

bool LevelText::FromFile() const { return !settled_;
}

std::vector<LevelJsonCache::Piece> LevelJsonCache::Pieces(std::vector<LevelInfoToSave>& records) {
    kept_.resize(records.size());
    std::atomic<size_t> rewritten{0};
    const size_t pieces = (records.size() + kRecordsPerPiece - 1) / kRecordsPerPiece;
    platform::Parallel::RunChunks(pieces, [&](size_t p) {
        const size_t to = std::min(records.size(), (p + 1) * kRecordsPerPiece);
        for (size_t i = p * kRecordsPerPiece; i < to; ++i) {
            const uint64_t hash = RecordHash::Of(records[i]);
            Kept& kept = kept_[i];
            if (!kept.json || kept.hash != hash) {
                kept.json = std::make_shared<const LevelText>(platform::ToJson(records[i]));
                kept.hash = hash;
                rewritten.fetch_add(1, std::memory_order_relaxed);
            }
        }
    });
    lastRewritten_ = rewritten;
    std::vector<Piece> out;
    out.reserve(kept_.size());
    for (const Kept& kept : kept_) out.push_back(kept.json);
    return out;
}

void LevelJsonCache::Seed(const SaveDocument& document, size_t count) {
    count = std::min({count, document.levels.size(), document.fingerprints.size()});
    kept_.clear();
    kept_.resize(count);
    for (size_t i = 0; i < count; ++i)
        kept_[i] = Kept{document.fingerprints[i], std::make_shared<const LevelText>(document.text, document.levels[i])};
}

std::string LevelJsonCache::Join(const std::vector<Piece>& pieces) {
    const bool unsettled = std::any_of(pieces.begin(), pieces.end(), [](const Piece& p) { return p->FromFile(); });
    if (unsettled) platform::Parallel::RunChunks((pieces.size() + kRecordsPerPiece - 1) / kRecordsPerPiece, [&](size_t p) {
        const size_t to = std::min(pieces.size(), (p + 1) * kRecordsPerPiece);
        for (size_t i = p * kRecordsPerPiece; i < to; ++i) pieces[i]->Text();
    });
    size_t size = kHead.size() + kTail.size() + pieces.size();
    for (const Piece& p : pieces) size += p->Text().size();
    std::string document;
    document.reserve(size);
    document += kHead;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i) document.push_back(',');
        document += pieces[i]->Text();
    }
    document += kTail;
    return document;
}
