#pragma once
// Reads the save file's JSON document into a Save. The document of a long-played game is
// many megabytes of independent level records, so when it has the form our writer gives
// it ({"playerCompleteLevel":[...]} and nothing else) the records are read in slices on
// several threads. Anything else, and any slice that does not read, goes through the one
// tolerant reader over the whole text, so the result and the errors are the same as
// reading it in one piece.
#include <optional>
#include <string_view>

#include "persistence/Save.h"

class SaveDocumentReader {
public:
    // None for the literal null; throws platform::JsonError as the record reader does.
    static std::optional<Save> Read(std::string_view json);

private:
    // Where each level record of our writer's form starts and ends; false for another form.
    static bool SplitLevels(std::string_view json, std::vector<std::string_view>& levels);
    static bool ReadInSlices(const std::vector<std::string_view>& levels, Save& save);
};
