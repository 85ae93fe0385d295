#pragma once
// Reads the save file's JSON document into a Save. The document of a long-played game is
// many megabytes of independent level records, so when it has the form our writer gives it
// ({"playerCompleteLevel":[{"levelId":...},{"levelId":...}]} and nothing else) each record
// is found by the text that opens it and read on its own, on several cores at once. A file
// is opened a few megabytes at a time and each window's records are read before the next is
// opened, so the whole text is never held beside the records it reads to. Anything else,
// and any record that does not read alone, goes through the one tolerant reader over the
// whole text, so the result and the errors are the same as reading it in one piece.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "persistence/OpenedSaveFile.h"
#include "persistence/Save.h"
#include "platform/data/PaddedText.h"

// Where one level record's text lies in the deciphered document.
struct LevelSpan {
    size_t offset = 0;
    size_t size = 0;
};

// What the reader made of a document.
struct SaveDocument {
    std::optional<Save> save;  // none for the literal null
    // When read record by record: where the text of each record lies (exactly one JSON
    // object, as it stands in the file) and the RecordHash of the record it read to, in list
    // order. Empty when the document was read in one piece.
    std::vector<LevelSpan> levels;
    std::vector<uint64_t> fingerprints;
    // The file the document was deciphered from, when it came from one, held open.
    std::shared_ptr<const OpenedSaveFile> file;
};

class SaveDocumentReader {
public:
    // Bytes of the document opened at a time.
    static constexpr size_t kWindowBytes = 48 * 16384 * 16;

    // Throws platform::JsonError as the record reader does, and what the file's deciphering
    // throws for a damaged file.
    static SaveDocument Read(std::shared_ptr<const OpenedSaveFile> file, size_t windowBytes = kWindowBytes);
    // The same for a deciphered text.
    static SaveDocument Read(const platform::PaddedText& json);
    // The same for a text held elsewhere (it is copied); none for the literal null.
    static std::optional<Save> Read(std::string_view json);

private:
    static bool ReadInWindows(const OpenedSaveFile& file, size_t windowBytes, SaveDocument& document);
};
