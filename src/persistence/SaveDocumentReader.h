#pragma once
// Reads the save file's JSON document into a Save. The document of a long-played game is
// many megabytes of independent level records, so when it has the form our writer gives it
// ({"playerCompleteLevel":[{"levelId":...},{"levelId":...}]} and nothing else) each record
// is found by the text that opens it and read on its own, on several cores at once, where
// it lies in the deciphered text. Anything else, and any record that does not read alone,
// goes through the one tolerant reader over the whole text, so the result and the errors
// are the same as reading it in one piece.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "persistence/Save.h"
#include "platform/data/PaddedText.h"

// What the reader made of a document.
struct SaveDocument {
    std::optional<Save> save;  // none for the literal null
    // The deciphered document, kept for the texts below.
    std::shared_ptr<const platform::PaddedText> text;
    // When read record by record: the text of each record (exactly one JSON object, as it
    // stands in the file) and the RecordHash of the record it read to, in list order. Empty
    // when the document was read in one piece.
    std::vector<std::string_view> levels;
    std::vector<uint64_t> fingerprints;
};

class SaveDocumentReader {
public:
    // Throws platform::JsonError as the record reader does.
    static SaveDocument Read(std::shared_ptr<const platform::PaddedText> json);
    // The same for a text held elsewhere (it is copied); none for the literal null.
    static std::optional<Save> Read(std::string_view json);

private:
    // Where each level record of our writer's form starts and ends; false for another form.
    static bool SplitLevels(std::string_view json, std::vector<std::string_view>& levels);
    static bool ReadEachLevel(SaveDocument& document);
};
