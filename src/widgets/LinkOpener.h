#pragma once
// Opens a web page of the game in the system's browser. Where that fails (no browser on the
// device, a refused address) the player is not left with nothing: a small window shows the
// address, so it can be read and typed in elsewhere.
#include <string>

class LinkOpener {
public:
    static constexpr const char* kWindow = "LinkView";
    static constexpr const char* kAddressText = "addressText";

    // True when the browser took the address; false when the window shows it instead (an
    // empty address, nothing authored, is handed over all the same and shows no window).
    static bool Open(const std::string& url);
};
