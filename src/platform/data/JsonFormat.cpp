#include "platform/data/JsonFormat.h"
#include "platform/core/CharConv.h"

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

// The shortest digits come from std::to_chars in scientific form. They may also be spelled
// in fixed notation, which wins when it is no longer. Plain std::to_chars is no help here: for
// whole numbers it prints every digit of the value ("475674976"), more digits than needed.
// Fixed notation may pad with zeros only where they are the value's own digits ("100.0").
template <class F>
void AppendShortest(std::string& out, F v) {
    if (std::isnan(v)) v = 0;
    if (std::isinf(v)) v = std::copysign(std::numeric_limits<F>::max(), v);
    if (v == 0) {
        out += std::signbit(v) ? "-0.0" : "0.0";
        return;
    }
    char sci[64];
    const auto sciEnd = charconv::ToChars(sci, sci + sizeof sci, v, charconv::Format::Scientific).ptr;
    const std::string_view scientific(sci, static_cast<size_t>(sciEnd - sci));
    const size_t e = scientific.find('e');
    const bool negative = sci[0] == '-';
    char digits[64];
    size_t n = 0;
    for (size_t i = negative ? 1 : 0; i < e; ++i)
        if (sci[i] != '.') digits[n++] = sci[i];
    int exponent = 0;
    std::from_chars(sci + e + (sci[e + 1] == '+' ? 2 : 1), sciEnd, exponent);

    char fixedBuffer[128];
    std::string_view fixed;
    if (exponent < 0 || exponent < static_cast<int>(n)) {
        char* p = fixedBuffer;
        if (negative) *p++ = '-';
        if (exponent < 0) {
            *p++ = '0';
            *p++ = '.';
            for (int i = -1; i > exponent; --i) *p++ = '0';
            for (size_t i = 0; i < n; ++i) *p++ = digits[i];
        } else {
            for (size_t i = 0; i < n; ++i) {
                *p++ = digits[i];
                if (i == static_cast<size_t>(exponent)) *p++ = '.';
            }
            if (p[-1] == '.') *p++ = '0';
        }
        fixed = {fixedBuffer, static_cast<size_t>(p - fixedBuffer)};
    } else {
        // A whole number needing zeros after the digits: fixed only if they are its own.
        auto plainEnd = charconv::ToChars(fixedBuffer, fixedBuffer + sizeof fixedBuffer - 2, v).ptr;
        std::string_view plain(fixedBuffer, static_cast<size_t>(plainEnd - fixedBuffer));
        if (plain.find_first_of(".e") == std::string_view::npos && SignificantDigits(plain) == static_cast<int>(n)) {
            *plainEnd++ = '.';
            *plainEnd++ = '0';
            fixed = {fixedBuffer, static_cast<size_t>(plainEnd - fixedBuffer)};
        }
    }
    out.append(!fixed.empty() && fixed.size() <= scientific.size() ? fixed : scientific);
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
