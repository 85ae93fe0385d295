#include "platform/data/StrayBytes.h"

#include "platform/data/JsonError.h"

namespace platform::StrayBytes {
namespace {

constexpr char32_t kFirst = 0xF780, kLast = 0xF7FF;

bool IsTail(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the well-formed UTF-8 sequence at text[i], or 0 when the byte there is stray.
// The ranges are Unicode's table of well-formed sequences: no overlong forms, no
// surrogates, nothing past U+10FFFF.
size_t SequenceAt(std::string_view text, size_t i) {
    // Past the end this gives 0, which is no continuation byte, so a sequence cut off by the end
    // counts as stray.
    const auto at = [&](size_t k) { return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0; };
    const unsigned char c = at(0);
    if (c < 0x80) return 1;
    unsigned char low = 0x80, high = 0xBF;
    size_t length = 0;
    if (c >= 0xC2 && c <= 0xDF) length = 2;
    else if (c >= 0xE0 && c <= 0xEF) length = 3;
    else if (c >= 0xF0 && c <= 0xF4) length = 4;
    else return 0;
    // The lead byte narrows the range of the second byte alone. ED A0 80 would spell the surrogate
    // U+D800; with high at 0x9F the A0 is refused.
    if (c == 0xE0) low = 0xA0;
    if (c == 0xED) high = 0x9F;
    if (c == 0xF0) low = 0x90;
    if (c == 0xF4) high = 0x8F;
    if (at(1) < low || at(1) > high) return 0;
    for (size_t k = 2; k < length; ++k)
        if (!IsTail(at(k))) return 0;
    return length;
}

char32_t ThreeByteCode(std::string_view s) {
    return (static_cast<char32_t>(s[0] & 0x0F) << 12) | (static_cast<char32_t>(s[1] & 0x3F) << 6) |
           static_cast<char32_t>(s[2] & 0x3F);
}

bool IsStandIn(std::string_view text, size_t i, size_t length) {
    if (length != 3) return false;
    const char32_t code = ThreeByteCode(text.substr(i, 3));
    return code >= kFirst && code <= kLast;
}

// An escape "\uF7.." decodes to a stand-in too.
bool IsEscapedStandIn(std::string_view text, size_t i) {
    const auto lower = [&](size_t k) { return i + k < text.size() ? static_cast<char>(text[i + k] | 0x20) : '\0'; };
    // The tests run in this order for a reason: once lower(2) has matched, i + 3 is at most the
    // size, and substr cannot throw.
    return text[i] == '\\' && lower(1) == 'u' && lower(2) == 'f' && text.substr(i + 3, 1) == "7";
}

}  // namespace

std::optional<std::string> StandIn(std::string_view text) {
    bool stray = false, standIn = false;
    for (size_t i = 0; i < text.size();) {
        const size_t length = SequenceAt(text, i);
        stray |= length == 0;
        standIn |= IsStandIn(text, i, length) || IsEscapedStandIn(text, i);
        i += length ? length : 1;
    }
    if (!stray) return std::nullopt;
    if (standIn) throw JsonError("bytes that are no UTF-8 beside characters U+F780..U+F7FF");
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    for (size_t i = 0; i < text.size();) {
        const size_t length = SequenceAt(text, i);
        if (length) {
            out.append(text.substr(i, length));
            i += length;
            continue;
        }
        // Byte 0xE9 becomes U+F7E9, written as EF 9F A9. Codes in this range take three bytes, so
        // one form is enough.
        const char32_t code = 0xF700 + static_cast<unsigned char>(text[i++]);
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
    return out;
}

void PutBack(std::string& text) {
    size_t to = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t length = SequenceAt(text, i);
        if (IsStandIn(text, i, length)) {
            text[to++] = static_cast<char>(ThreeByteCode(std::string_view(text).substr(i, 3)) - 0xF700);
            i += 3;
            continue;
        }
        const size_t n = length ? length : 1;
        for (size_t k = 0; k < n; ++k) text[to++] = text[i++];
    }
    text.resize(to);
}

}  // namespace platform::StrayBytes
