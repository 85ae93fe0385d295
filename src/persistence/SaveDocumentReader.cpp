#include "persistence/SaveDocumentReader.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <exception>
#include <string>

#include "persistence/RecordHash.h"
#include "platform/data/Json.h"
#include "platform/core/Parallel.h"

namespace {

constexpr std::string_view kHead = "{\"playerCompleteLevel\":[";
constexpr std::string_view kTail = "]}";
// Every record our writer makes opens with its first field. Inside a JSON string a quote is
// always escaped, so this text can only stand where a value starts.
constexpr std::string_view kLevelOpening = "{\"levelId\":";
constexpr std::string_view kNextLevel = ",{\"levelId\":";
// Text searched, and records read, per piece of work.
constexpr size_t kSearchPiece = size_t{1} << 20;
constexpr size_t kLevelsPerPiece = 4;

// Where kNextLevel starts in [from, to) of `body` (a match may run past `to`).
void FindOpenings(std::string_view body, size_t from, size_t to, std::vector<size_t>& found) {
    const char* begin = body.data();
    const size_t end = std::min(body.size(), to + kNextLevel.size() - 1);
    size_t at = from;
    while (at < to) {
        const void* hit = memmem(begin + at, end - at, kNextLevel.data(), kNextLevel.size());
        if (!hit) break;
        const size_t pos = static_cast<size_t>(static_cast<const char*>(hit) - begin);
        if (pos >= to) break;
        found.push_back(pos);
        at = pos + 1;
    }
}

}  // namespace

bool SaveDocumentReader::SplitLevels(std::string_view json, std::vector<std::string_view>& levels) {
    if (json.size() < kHead.size() + kTail.size() || json.substr(0, kHead.size()) != kHead ||
        json.substr(json.size() - kTail.size()) != kTail)
        return false;
    const std::string_view body = json.substr(kHead.size(), json.size() - kHead.size() - kTail.size());
    if (body.substr(0, kLevelOpening.size()) != kLevelOpening) return false;
    const size_t pieces = (body.size() + kSearchPiece - 1) / kSearchPiece;
    std::vector<std::vector<size_t>> found(pieces);
    platform::Parallel::RunChunks(pieces, [&](size_t p) {
        FindOpenings(body, p * kSearchPiece, std::min(body.size(), (p + 1) * kSearchPiece), found[p]);
    });
    size_t start = 0;
    for (const std::vector<size_t>& commas : found) {
        for (size_t comma : commas) {
            levels.push_back(body.substr(start, comma - start));
            start = comma + 1;
        }
    }
    levels.push_back(body.substr(start));
    return true;
}

bool SaveDocumentReader::ReadEachLevel(SaveDocument& document) {
    const std::vector<std::string_view>& levels = document.levels;
    std::vector<LevelInfoToSave> records(levels.size());
    document.fingerprints.assign(levels.size(), 0);
    std::atomic<bool> failed{false};
    const size_t pieces = (levels.size() + kLevelsPerPiece - 1) / kLevelsPerPiece;
    platform::Parallel::RunChunks(pieces, [&](size_t p) {
        const size_t to = std::min(levels.size(), (p + 1) * kLevelsPerPiece);
        for (size_t i = p * kLevelsPerPiece; i < to && !failed.load(std::memory_order_relaxed); ++i) {
            try {
                // Each text lies inside the padded document, so it is read in place; reading it
                // alone also proves it holds exactly one record.
                platform::FromPaddedJson(levels[i], records[i]);
                document.fingerprints[i] = RecordHash::Of(records[i]);
            } catch (const std::exception&) {
                failed = true;
            }
        }
    });
    if (failed) return false;
    document.save.emplace();
    document.save->playerCompleteLevel = std::move(records);
    return true;
}

SaveDocument SaveDocumentReader::Read(std::shared_ptr<const platform::PaddedText> json) {
    SaveDocument document;
    document.text = std::move(json);
    const std::string_view text = document.text->view();
    if (SplitLevels(text, document.levels) && ReadEachLevel(document)) return document;
    document.levels.clear();
    document.fingerprints.clear();
    if (platform::JsonReader::IsNullDocument(text)) return document;
    document.save.emplace();
    platform::FromPaddedJson(text, *document.save);
    return document;
}

std::optional<Save> SaveDocumentReader::Read(std::string_view json) {
    return Read(std::make_shared<const platform::PaddedText>(platform::PaddedText::Copy(json))).save;
}
