/*
 * Writes and reads floating-point numbers in the manner of std::to_chars and std::from_chars,
 * using only the C library's printf and strto* functions. Writing searches for the fewest digits
 * that read back to the same value, then lays them out in scientific or fixed form. Reading first
 * marks the stretch that is a number, then has a terminated copy of it parsed. Neither direction
 * throws: results and errors come back in the standard result structs.
 */
#include "platform/core/CharConv.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform::charconv::portable {
namespace {

template <class F>
struct Kind;
template <>
struct Kind<float> {
    // Nine significant digits are enough to tell any two floats apart, and 17 any two doubles, so
    // the digit search can end there.
    static constexpr int kMostDigits = 9;
    // Parses straight to float; going through double would round twice and could give a
    // neighbouring value.
    static float Parse(const char* s, char** end) { return std::strtof(s, end); }
};
template <>
struct Kind<double> {
    static constexpr int kMostDigits = 17;
    static double Parse(const char* s, char** end) { return std::strtod(s, end); }
};

// A decimal d1 d2 ... dn x 10^exponent with d1 the first digit (exponent of d1).
struct Decimal {
    uint64_t mantissa = 0;  // the n digits as one number
    int digits = 0;
    int exponent = 0;
};

// Writes the digits as a whole number and shifts the exponent to match: 15 with exponent 3 becomes
// "15e2". With no decimal point, the text does not depend on the locale.
void Spell(const Decimal& d, char* out, size_t size) {
    std::snprintf(out, size, "%llue%d", static_cast<unsigned long long>(d.mantissa), d.exponent - d.digits + 1);
}

template <class F>
bool ReadsBack(const Decimal& d, F v) {
    char text[48];
    Spell(d, text, sizeof text);
    return Kind<F>::Parse(text, nullptr) == v;
}

// Fits 64 bits up to n = 19.
uint64_t Power10(int n) {
    uint64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// The correctly rounded p-digit decimal of v (printf rounds the exact binary value).
Decimal Rounded(double v, int p) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*e", p - 1, v);
    Decimal d;
    const char* c = text;
    // Collects digits alone, skipping the decimal point whatever character the locale uses; the
    // loop stops at the 'e', and the exponent follows it.
    for (; *c && *c != 'e'; ++c)
        if (*c >= '0' && *c <= '9') d.mantissa = d.mantissa * 10 + static_cast<uint64_t>(*c - '0'), ++d.digits;
    d.exponent = std::atoi(c + 1);
    return d;
}

// Moves to the neighbouring decimal with the same number of digits. 999 plus 1 would be 1000, so
// it becomes 100 with the exponent one higher; 100 minus 1 becomes 999 with the exponent one
// lower.
Decimal Step(Decimal d, int by) {
    d.mantissa = static_cast<uint64_t>(static_cast<int64_t>(d.mantissa) + by);
    if (d.mantissa == Power10(d.digits)) d.mantissa /= 10, ++d.exponent;
    else if (d.mantissa < Power10(d.digits - 1)) d.mantissa = d.mantissa * 10 + 9, --d.exponent;
    return d;
}

// Fewest digits that read back to v; of those, the nearest to v. The nearest p-digit
// decimal reads back unless v sits by a power of two, where the gap below is half the gap
// above and the decimal one step up may be the one that reads back.
template <class F>
Decimal Shortest(F v) {
    for (int p = 1; p < Kind<F>::kMostDigits; ++p) {
        const Decimal nearest = Rounded(static_cast<double>(v), p);
        if (ReadsBack(nearest, v)) return nearest;
        for (int by : {1, -1}) {
            Decimal other = Step(nearest, by);
            if (other.mantissa != 0 && ReadsBack(other, v)) return other;
        }
    }
    // At this many digits the nearest decimal reads back without a check.
    return Rounded(static_cast<double>(v), Kind<F>::kMostDigits);
}

// Drops trailing zeros: "1500" with exponent 3 is "15" with exponent 3.
Decimal Trim(Decimal d) {
    while (d.digits > 1 && d.mantissa % 10 == 0) d.mantissa /= 10, --d.digits;
    return d;
}

// Writes all or nothing and adds no terminator; when the text does not fit, the result points at
// `last`.
std::to_chars_result Put(char* first, char* last, const char* text, size_t n) {
    if (static_cast<size_t>(last - first) < n) return {last, std::errc::value_too_large};
    std::memcpy(first, text, n);
    return {first + n, std::errc()};
}

// The exponent has a sign and at least two digits: 15 with exponent 3 gives "1.5e+03".
size_t Scientific(const Decimal& d, bool negative, char* out) {
    char digits[24];
    std::snprintf(digits, sizeof digits, "%llu", static_cast<unsigned long long>(d.mantissa));
    char* p = out;
    if (negative) *p++ = '-';
    *p++ = digits[0];
    if (d.digits > 1) {
        *p++ = '.';
        for (int i = 1; i < d.digits; ++i) *p++ = digits[i];
    }
    p += std::snprintf(p, 16, "e%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
    return static_cast<size_t>(p - out);
}

// The exponent picks the layout: 15 with exponent -4 gives "0.00015", 125 with exponent 1 gives
// "12.5". The whole-number branch prints the signed `v` from the start of `out`, overwriting a
// minus already put there.
template <class F>
size_t Fixed(const Decimal& d, bool negative, F v, char* out) {
    char digits[24];
    std::snprintf(digits, sizeof digits, "%llu", static_cast<unsigned long long>(d.mantissa));
    char* p = out;
    if (negative) *p++ = '-';
    if (d.exponent < 0) {
        *p++ = '0';
        *p++ = '.';
        for (int i = -1; i > d.exponent; --i) *p++ = '0';
        for (int i = 0; i < d.digits; ++i) *p++ = digits[i];
    } else if (d.exponent >= d.digits - 1) {
        // A whole number: every digit of the value itself, as the standard's fixed form has it.
        return static_cast<size_t>(std::snprintf(out, 400, "%.0f", static_cast<double>(v)));
    } else {
        for (int i = 0; i < d.digits; ++i) {
            *p++ = digits[i];
            if (i == d.exponent) *p++ = '.';
        }
    }
    return static_cast<size_t>(p - out);
}

template <class F>
std::to_chars_result Write(char* first, char* last, F v, Format format) {
    if (std::isnan(v)) return Put(first, last, std::signbit(v) ? "-nan" : "nan", std::signbit(v) ? 4 : 3);
    if (std::isinf(v)) return Put(first, last, v < 0 ? "-inf" : "inf", v < 0 ? 4 : 3);
    const bool negative = std::signbit(v);
    // Zero has no leading non-zero digit for the search to work with, so it is spelled here, sign
    // kept.
    if (v == 0) {
        if (format == Format::Scientific) return Put(first, last, negative ? "-0e+00" : "0e+00", negative ? 6 : 5);
        return Put(first, last, negative ? "-0" : "0", negative ? 2 : 1);
    }
    const Decimal d = Trim(Shortest(std::fabs(v)));
    char sci[48];
    const size_t sciLength = Scientific(d, negative, sci);
    if (format == Format::Scientific) return Put(first, last, sci, sciLength);
    // The fixed form's length, known before it is spelled (a double's may run to 300+ digits).
    size_t fixedLength = (negative ? 1 : 0) +
                         (d.exponent < 0 ? static_cast<size_t>(2 - d.exponent - 1 + d.digits)
                          : d.exponent >= d.digits - 1 ? static_cast<size_t>(d.exponent + 1)
                                                       : static_cast<size_t>(d.digits + 1));
    // The shorter form wins and a tie stays fixed: 10000 is as long as "1e+04" and remains, while
    // 100000 becomes "1e+05".
    if (fixedLength > sciLength) return Put(first, last, sci, sciLength);
    char fixed[400];
    return Put(first, last, fixed, Fixed(d, negative, v, fixed));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Setting bit 0x20 folds ASCII capitals to small letters, so `word` must be given in small
// letters.
bool StartsWithNoCase(const char* at, const char* last, const char* word) {
    for (; *word; ++word, ++at)
        if (at == last || (*at | 0x20) != *word) return false;
    return true;
}

// The stretch from_chars would read: [-] digits [. digits] [e [+-] digits], or inf / nan.
const char* NumberEnd(const char* first, const char* last) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    // Tried before "inf", which would otherwise match and leave "inity" unread.
    if (StartsWithNoCase(p, last, "infinity")) return p + 8;
    if (StartsWithNoCase(p, last, "inf")) return p + 3;
    if (StartsWithNoCase(p, last, "nan")) {
        const char* q = p + 3;
        if (q != last && *q == '(') {
            const char* r = q + 1;
            while (r != last && (IsDigit(*r) || ((*r | 0x20) >= 'a' && (*r | 0x20) <= 'z') || *r == '_')) ++r;
            // Without the closing bracket only "nan" counts as read.
            if (r != last && *r == ')') return r + 1;
        }
        return q;
    }
    const char* digitsStart = p;
    while (p != last && IsDigit(*p)) ++p;
    bool any = p != digitsStart;
    if (p != last && *p == '.') {
        const char* q = p + 1;
        while (q != last && IsDigit(*q)) ++q;
        // "5." and ".5" are taken whole, but a lone "." is no number.
        if (q - p > 1 || any) any = true, p = q;
    }
    // Returning `first` means no number. Leading spaces and a plus sign end here too, though
    // strto* would accept them.
    if (!any) return first;
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        const char* expStart = q;
        while (q != last && IsDigit(*q)) ++q;
        // An exponent without digits is left unread: "2e+" stops after the 2.
        if (q != expStart) p = q;
    }
    return p;
}

template <class F>
std::from_chars_result Read(const char* first, const char* last, F& v) {
    const char* end = NumberEnd(first, last);
    if (end == first) return {first, std::errc::invalid_argument};
    // strto* wants a terminated string and reads the whole stretch found above.
    char small[128];
    const size_t n = static_cast<size_t>(end - first);
    char* text = n < sizeof small ? small : static_cast<char*>(std::malloc(n + 1));
    if (!text) return {first, std::errc::not_enough_memory};
    std::memcpy(text, first, n);
    text[n] = '\0';
    // strto* sets errno on failure but does not reset it on success.
    errno = 0;
    const F value = Kind<F>::Parse(text, nullptr);
    // ERANGE may also be reported for tiny subnormal values, which are still usable; only overflow
    // to infinity and underflow to zero are refused.
    const bool range = errno == ERANGE && (std::isinf(value) || value == 0);
    if (text != small) std::free(text);
    if (range) return {end, std::errc::result_out_of_range};
    // Reached on success alone, so after an error the caller's value is unchanged.
    v = value;
    return {end, std::errc()};
}

}  // namespace

std::to_chars_result ToChars(char* first, char* last, float v, Format format) { return Write(first, last, v, format); }
std::to_chars_result ToChars(char* first, char* last, double v, Format format) { return Write(first, last, v, format); }
std::from_chars_result FromChars(const char* first, const char* last, float& v) { return Read(first, last, v); }
std::from_chars_result FromChars(const char* first, const char* last, double& v) { return Read(first, last, v); }

}  // namespace platform::charconv::portable
