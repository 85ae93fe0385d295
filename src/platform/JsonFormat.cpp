#include "platform/JsonFormat.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace platform {
namespace {

// Significant digits of a spelling: first to last non-zero digit of the part before any
// exponent. "475674976" has 9, "1e+20" and "100" have 1.
int SignificantDigits(std::string_view text) {
    size_t end = text.find_first_of("eE");
    if (end != std::string_view::npos) text = text.substr(0, end);
    size_t first = text.find_first_of("123456789");
    if (first == std::string_view::npos) return 0;
    size_t last = text.find_last_of("123456789");
    int count = 0;
    for (size_t i = first; i <= last; ++i) count += text[i] != '.';
    return count;
}

// A spelling with neither a point nor an exponent reads as an integer: give it ".0".
size_t SpelledLength(std::string_view text) {
    return text.find_first_of(".e") == std::string_view::npos ? text.size() + 2 : text.size();
}

// std::to_chars picks fixed notation for whole numbers and then prints every digit of the
// value ("475674976"), which is not the shortest spelling. So the candidates are the plain,
// general and scientific forms, and the winner is the shortest of those that use only the
// shortest digits; on a tie the earlier (fixed-looking) form wins.
template <class F>
void AppendShortest(std::string& out, F v) {
    if (std::isnan(v)) v = 0;
    if (std::isinf(v)) v = std::copysign(std::numeric_limits<F>::max(), v);
    if (v == 0) {
        out += std::signbit(v) ? "-0.0" : "0.0";
        return;
    }
    char buffers[3][64];
    std::string_view spellings[3];
    const std::chars_format formats[2] = {std::chars_format::general, std::chars_format::scientific};
    auto plain = std::to_chars(buffers[0], buffers[0] + 64, v);
    spellings[0] = {buffers[0], static_cast<size_t>(plain.ptr - buffers[0])};
    for (int i = 0; i < 2; ++i) {
        auto r = std::to_chars(buffers[i + 1], buffers[i + 1] + 64, v, formats[i]);
        spellings[i + 1] = {buffers[i + 1], static_cast<size_t>(r.ptr - buffers[i + 1])};
    }
    const int digits = SignificantDigits(spellings[2]);
    std::string_view best = spellings[2];
    for (int i = 1; i >= 0; --i) {
        if (SignificantDigits(spellings[i]) == digits && SpelledLength(spellings[i]) <= SpelledLength(best))
            best = spellings[i];
    }
    out.append(best);
    if (best.find_first_of(".e") == std::string_view::npos) out += ".0";
}

constexpr char kHex[] = "0123456789abcdef";

}  // namespace

void AppendFloat(std::string& out, float v) { AppendShortest(out, v); }

void AppendDouble(std::string& out, double v) { AppendShortest(out, v); }

void AppendInteger(std::string& out, int64_t v) {
    char buffer[24];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
    out.append(buffer, r.ptr);
}

void AppendJsonString(std::string& out, std::string_view s) {
    out.push_back('"');
    size_t run = 0;  // start of the stretch that needs no escaping, appended in one go
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(s.data() + run, i - run);
        run = i + 1;
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(static_cast<char>(c));
        } else {
            // Every control character the same way: readers of all kinds understand \u00XX.
            out += "\\u00";
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    out.append(s.data() + run, s.size() - run);
    out.push_back('"');
}

}  // namespace platform
