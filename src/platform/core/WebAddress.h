#pragma once
// Whether a text is a web address the game may hand to a browser: "http://" or "https://"
// followed by a host, with no white space or control characters anywhere. Authored links
// are checked with it before they leave the game.
#include <string_view>

namespace platform {

bool IsWebAddress(std::string_view url);

}  // namespace platform
