/*
 * Turns "#RRGGBB" or "#RRGGBBAA" text into a colour whose channels run from 0 to 1, reading two
 * hex digits per channel.
 */
#include <cstring>

#include "platform/core/Math.h"

namespace platform {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One channel from two hex digits, or -1.
int HexByte(const char* at) {
    int high = HexDigit(at[0]), low = HexDigit(at[1]);
    return (high < 0 || low < 0) ? -1 : high * 16 + low;
}

}  // namespace

bool Color::Parse(const char* text, Color& out) {
    // Every failure below returns with `out` white, because it is written again only after all
    // channels have been read.
    out = White();
    if (text == nullptr || text[0] != '#') return false;
    size_t length = std::strlen(text + 1);
    if (length != 6 && length != 8) return false;
    // Six digits leave the fourth channel at 255: "#FF8000" becomes 1, 128/255, 0, 1.
    int channels[4] = {255, 255, 255, 255};
    for (size_t i = 0; i < length / 2; ++i) {
        channels[i] = HexByte(text + 1 + 2 * i);
        if (channels[i] < 0) return false;
    }
    out = {channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f};
    return true;
}

}  // namespace platform
