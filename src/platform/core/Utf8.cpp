#include "platform/core/Utf8.h"

#include <cstdint>

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct LeadInfo {
    int extra;                 // continuation bytes that follow
    uint8_t secondLow, secondHigh;  // allowed range of the second byte (rules out overlongs, surrogates)
    char32_t bits;
};

// From the table of well-formed byte sequences in the Unicode standard.
bool ReadLead(uint8_t b, LeadInfo& info) {
    if (b >= 0xC2 && b <= 0xDF) info = {1, 0x80, 0xBF, b & 0x1Fu};
    else if (b == 0xE0) info = {2, 0xA0, 0xBF, b & 0x0Fu};
    else if (b == 0xED) info = {2, 0x80, 0x9F, b & 0x0Fu};
    else if (b >= 0xE1 && b <= 0xEF) info = {2, 0x80, 0xBF, b & 0x0Fu};
    else if (b == 0xF0) info = {3, 0x90, 0xBF, b & 0x07u};
    else if (b >= 0xF1 && b <= 0xF3) info = {3, 0x80, 0xBF, b & 0x07u};
    else if (b == 0xF4) info = {3, 0x80, 0x8F, b & 0x07u};
    else return false;
    return true;
}

// Decodes one character at `at`, moving `at` past what was used; a bad sequence uses the
// lead byte and the continuation bytes that were still valid.
char32_t DecodeOne(std::string_view text, size_t& at) {
    uint8_t lead = static_cast<uint8_t>(text[at++]);
    if (lead < 0x80) return lead;
    LeadInfo info{};
    if (!ReadLead(lead, info)) return kReplacement;
    char32_t c = info.bits;
    for (int i = 0; i < info.extra; ++i) {
        if (at >= text.size()) return kReplacement;
        uint8_t b = static_cast<uint8_t>(text[at]);
        uint8_t low = i == 0 ? info.secondLow : 0x80;
        uint8_t high = i == 0 ? info.secondHigh : 0xBF;
        if (b < low || b > high) return kReplacement;
        c = (c << 6) | (b & 0x3Fu);
        ++at;
    }
    return c;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) out.push_back(DecodeOne(text, at));
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) AppendUtf8(out, c);
    return out;
}

void AppendUtf8(std::string& out, char32_t c) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = kReplacement;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace platform
