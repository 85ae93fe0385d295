#pragma once
// Text that is not all UTF-8, carried through a parser that accepts nothing else. The
// settings file stores strings byte for byte, and a folder name on a desktop can hold bytes
// that are no UTF-8 (an old Latin-1 home folder): the file is still ours and must read back
// exactly. Each such stray byte b is stood in for by the private-use character U+F700 + b
// (U+F780..U+F7FF) for the parse, and put back in every string read from it.
#include <optional>
#include <string>
#include <string_view>

namespace platform::StrayBytes {

// The text with its stray bytes stood in for, or nullopt when it is all UTF-8 already (the
// usual case: parse the text as it is). Throws JsonError when the text holds both stray
// bytes and one of the stand-ins itself, which could then not be told apart.
std::optional<std::string> StandIn(std::string_view text);
// Puts the bytes back in a string read from StandIn's text.
void PutBack(std::string& text);

}  // namespace platform::StrayBytes
