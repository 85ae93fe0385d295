/*
 * Walks the text once and gives each character the bold flag and colour in force at its place.
 * Parse offers every '<' to ReadTag, which either changes the shared State and returns the tag's
 * length or returns 0 and leaves the State alone. One output entry per input character keeps the
 * indices of both equal.
 */
#include "platform/ui/TextMarkup.h"

namespace platform {
namespace {

// Tag names are ASCII; anything wider cannot be one.
bool ToAscii(const std::u32string& in, std::string& out) {
    out.clear();
    for (char32_t c : in) {
        if (c >= 0x80) return false;
        out.push_back(static_cast<char>(c));
    }
    return true;
}

}  // namespace

bool TextMarkup::ParseColourValue(const std::u32string& value, Color& out) {
    std::string ascii;
    if (!ToAscii(value, ascii)) return false;
    if (ascii.size() >= 2 && ascii.front() == '"' && ascii.back() == '"') ascii = ascii.substr(1, ascii.size() - 2);
    return Color::Parse(ascii.c_str(), out);
}

// The length counts both brackets: for <b> at index 4 the close is at 6, so the body is 1 long and
// the tag 3.
size_t TextMarkup::ReadTag(const std::u32string& text, size_t at, State& state) {
    const size_t close = text.find(U'>', at + 1);
    if (close == std::u32string::npos) return 0;
    const std::u32string body = text.substr(at + 1, close - at - 1);
    const size_t length = close - at + 1;
    if (body == U"b") {
        ++state.boldDepth;
        return length;
    }
    if (body == U"/b") {
        if (state.boldDepth == 0) return 0;
        --state.boldDepth;
        return length;
    }
    if (body == U"/color") {
        // The bottom entry is the base colour from Parse; it is never popped, so colours.back()
        // stays valid.
        if (state.colours.size() <= 1) return 0;
        state.colours.pop_back();
        return length;
    }
    if (body.compare(0, 6, U"color=") == 0) {
        Color c;
        if (!ParseColourValue(body.substr(6), c)) return 0;
        state.colours.push_back(c);
        return length;
    }
    return 0;
}

std::vector<StyledChar> TextMarkup::Parse(const std::u32string& text, bool richText, Color base, bool baseBold) {
    std::vector<StyledChar> out;
    out.reserve(text.size());
    State state;
    state.colours.push_back(base);
    for (size_t i = 0; i < text.size();) {
        // The tag's characters carry the style in force before the tag.
        const StyledChar plain{text[i], false, baseBold || state.boldDepth > 0, state.colours.back()};
        const size_t tag = (richText && text[i] == U'<') ? ReadTag(text, i, state) : 0;
        // A rejected '<' advances by one only, so the characters after it are still searched for
        // tags.
        if (tag == 0) {
            out.push_back(plain);
            ++i;
            continue;
        }
        for (size_t k = 0; k < tag; ++k) out.push_back({text[i + k], true, plain.bold, plain.color});
        i += tag;
    }
    return out;
}

}  // namespace platform
