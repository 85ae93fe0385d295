#include "persistence/LevelJsonCache.h"

#include "persistence/RecordHash.h"
#include "platform/Json.h"

namespace {
constexpr std::string_view kHead = "{\"playerCompleteLevel\":[";
constexpr std::string_view kTail = "]}";
}  // namespace

std::vector<LevelJsonCache::Piece> LevelJsonCache::Pieces(std::vector<LevelInfoToSave>& records) {
    kept_.resize(records.size());
    lastRewritten_ = 0;
    std::vector<Piece> pieces;
    pieces.reserve(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        const uint64_t hash = RecordHash::Of(records[i]);
        Kept& kept = kept_[i];
        if (!kept.json || kept.hash != hash) {
            kept.json = std::make_shared<const std::string>(platform::ToJson(records[i]));
            kept.hash = hash;
            ++lastRewritten_;
        }
        pieces.push_back(kept.json);
    }
    return pieces;
}

std::string LevelJsonCache::Join(const std::vector<Piece>& pieces) {
    size_t size = kHead.size() + kTail.size() + pieces.size();
    for (const Piece& p : pieces) size += p->size();
    std::string document;
    document.reserve(size);
    document += kHead;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i) document.push_back(',');
        document += *pieces[i];
    }
    document += kTail;
    return document;
}
