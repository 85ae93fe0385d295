#include "persistence/SaveDocumentReader.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <exception>
#include <memory>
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
// Text searched, records read, and bytes deciphered per piece of work; bytes opened at a time.
constexpr size_t kSearchPiece = size_t{1} << 20;
constexpr size_t kLevelsPerPiece = 4;
constexpr size_t kDecipherPiece = 48 * 16384;  // 768 KiB: whole Base64 groups and cipher blocks

// Where kNextLevel starts in [from, to) of `body` (a match may run past `to`).
void FindOpenings(std::string_view body, size_t from, size_t to, std::vector<size_t>& found) {
    const char* begin = body.data();
    // The opening is 12 bytes long, so 11 bytes past `to` let a comma at `to` - 1 be matched whole
    // here. One at `to` does not fit and falls to the next piece, so no opening is missed or found
    // twice.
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

// The records of `body` (records joined by commas): each one's start and end, in order.
// The last runs to the end of `body`.
std::vector<LevelSpan> SplitRecords(std::string_view body) {
    const size_t pieces = (body.size() + kSearchPiece - 1) / kSearchPiece;
    std::vector<std::vector<size_t>> found(pieces);
    platform::Parallel::RunChunks(pieces, [&](size_t p) {
        FindOpenings(body, p * kSearchPiece, std::min(body.size(), (p + 1) * kSearchPiece), found[p]);
    });
    std::vector<LevelSpan> spans;
    size_t start = 0;
    for (const std::vector<size_t>& commas : found)
        for (size_t comma : commas) {
            spans.push_back({start, comma - start});
            start = comma + 1;
        }
    spans.push_back({start, body.size() - start});
    return spans;
}

// Reads each span of `text` (offsets in `text`; `base` is where `text` starts in the
// document) alone, appending records and their marks to `document`; false when one does not
// read alone.
bool ReadEach(const char* text, size_t base, const std::vector<LevelSpan>& spans, std::vector<LevelInfoToSave>& out,
              SaveDocument& document) {
    const size_t first = out.size();
    out.resize(first + spans.size());
    document.fingerprints.resize(first + spans.size());
    std::atomic<bool> failed{false};
    platform::Parallel::RunChunks((spans.size() + kLevelsPerPiece - 1) / kLevelsPerPiece, [&](size_t p) {
        const size_t to = std::min(spans.size(), (p + 1) * kLevelsPerPiece);
        for (size_t i = p * kLevelsPerPiece; i < to && !failed.load(std::memory_order_relaxed); ++i) {
            const std::string_view record(text + spans[i].offset, spans[i].size);
            try {
                // Each text lies inside a padded buffer, so it is read in place; reading it
                // alone also proves it holds exactly one record.
                platform::FromPaddedJson(record, out[first + i]);
                document.fingerprints[first + i] = RecordHash::Of(out[first + i]);
            } catch (const std::exception&) {
                failed = true;
            }
        }
    });
    for (const LevelSpan& span : spans) document.levels.push_back({base + span.offset, span.size});
    return !failed;
}

bool HasOurHead(std::string_view text) {
    return text.size() >= kHead.size() + kLevelOpening.size() && text.substr(0, kHead.size()) == kHead &&
           text.substr(kHead.size(), kLevelOpening.size()) == kLevelOpening;
}

void Clear(SaveDocument& document) {
    document.save.reset();
    document.levels.clear();
    document.fingerprints.clear();
}

}  // namespace

SaveDocument SaveDocumentReader::Read(const platform::PaddedText& json) {
    SaveDocument document;
    const std::string_view text = json.view();
    if (HasOurHead(text) && text.size() >= kHead.size() + kTail.size() + kLevelOpening.size() &&
        text.substr(text.size() - kTail.size()) == kTail) {
        const std::string_view body = text.substr(kHead.size(), text.size() - kHead.size() - kTail.size());
        std::vector<LevelInfoToSave> records;
        if (ReadEach(body.data(), kHead.size(), SplitRecords(body), records, document)) {
            document.save.emplace();
            document.save->playerCompleteLevel = std::move(records);
            return document;
        }
        Clear(document);
    }
    if (platform::JsonReader::IsNullDocument(text)) return document;
    document.save.emplace();
    platform::FromPaddedJson(text, *document.save);
    return document;
}

SaveDocument SaveDocumentReader::Read(std::shared_ptr<const OpenedSaveFile> file, size_t windowBytes) {
    SaveDocument document;
    bool read = false;
    try {
        read = ReadInWindows(*file, std::max<size_t>(windowBytes, 1), document);
    } catch (const std::exception&) {
        read = false;  // damage: the whole text, below, says what it is
    }
    if (!read) document = Read(file->Decipher());
    document.file = std::move(file);
    return document;
}

std::optional<Save> SaveDocumentReader::Read(std::string_view json) { return Read(platform::PaddedText::Copy(json)).save; }

bool SaveDocumentReader::ReadInWindows(const OpenedSaveFile& file, size_t windowBytes, SaveDocument& document) {
    const size_t plain = file.PlainSize();
    if (plain < kHead.size() + kLevelOpening.size() + kTail.size()) return false;
    // Windows start on whole 48-byte groups, so each piece opens in place.
    constexpr size_t kGroup = 48;
    static_assert(platform::PaddedText::kPadding >= kGroup);  // the last piece may open past the end
    windowBytes = std::max(kGroup, windowBytes / kGroup * kGroup);
    const size_t piece = std::min(kDecipherPiece, windowBytes);
    const size_t textPerPiece = piece / kGroup * 64;
    const std::unique_ptr<char[]> text(new char[(windowBytes + piece - 1) / piece * textPerPiece]);
    // One buffer, made once (unless a record outgrows it): the unfinished record of a window
    // is moved to its front, and the next bytes are opened behind it.
    platform::PaddedText window;
    std::vector<LevelInfoToSave> records;
    size_t next = 0;  // the first byte of the document not yet opened
    size_t held = 0;  // bytes of the last window's unfinished record
    const char* heldAt = nullptr;
    while (next < plain) {
        const size_t n = std::min(windowBytes, plain - next);
        if (window.size() < held + n) {
            platform::PaddedText bigger(std::max(held + n, windowBytes + windowBytes / 4));
            if (held) std::memcpy(bigger.data(), heldAt, held);
            window = std::move(bigger);
        } else if (held) {
            std::memmove(window.data(), heldAt, held);
        }
        platform::Parallel::RunChunks((n + piece - 1) / piece, [&](size_t p) {
            const size_t at = p * piece;
            file.ReadGroups(next + at, std::min(piece, n - at), window.data() + held + at, text.get() + p * textPerPiece);
        });
        const size_t base = next - held;  // where the window's first byte stands in the document
        std::string_view body(window.data(), held + n);
        next += n;
        const bool first = base == 0, last = next == plain;
        if (first) {
            if (!HasOurHead(body)) return false;
            body.remove_prefix(kHead.size());
        }
        if (last) {
            if (body.size() < kTail.size() || body.substr(body.size() - kTail.size()) != kTail) return false;
            body.remove_suffix(kTail.size());
        }
        std::vector<LevelSpan> spans = SplitRecords(body);
        held = 0;
        if (!last) {  // the last record of a window may go on in the next
            held = body.size() - spans.back().offset;
            heldAt = body.data() + spans.back().offset;
            spans.pop_back();
        }
        const size_t skip = static_cast<size_t>(body.data() - window.data());
        if (!ReadEach(body.data(), base + skip, spans, records, document)) return false;
    }
    document.save.emplace();
    document.save->playerCompleteLevel = std::move(records);
    return true;
}
