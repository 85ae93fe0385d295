#pragma once
// Reads one picture recipe from its JSON object. Every member name is looked up in a table of
// known fields, so a misspelt field is an error naming it instead of a silently ignored value.
#include <string>

#include <simdjson.h>

#include "platform/pictures/PictureRecipe.h"

namespace platform {

class PictureRecipeReader {
public:
    // Fills `out` (whose `file` and `where` are already set) from `object`; on failure returns
    // false and writes "<file>: <where>: field '<name>': <reason>" to *error.
    static bool Read(simdjson::dom::object object, PictureRecipe& out, std::string* error);
    // The recipe kinds the painter can draw.
    static bool IsKnownKind(const std::string& kind);
};

}  // namespace platform
