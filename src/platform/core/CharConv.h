#pragma once
// Floating-point to_chars / from_chars under one name. The save file spells every float of
// a tile position in its shortest round-trip digits, and a save made in the browser must
// be the same bytes as one made on the desktop. libc++ before 14 (emscripten's) has no
// floating-point to_chars and libc++ before 20 no from_chars, so those builds take the
// portable versions below; everywhere else the standard library's own are used.
#include <charconv>
#include <system_error>

namespace platform::charconv {

enum class Format { General, Scientific };

// The portable versions: shortest digits that read back to the same value, spelled the way
// the standard's to_chars spells them (scientific "1.5e+20", plain picks the shorter of fixed
// and scientific, fixed on a tie); reading takes what from_chars takes (no '+', no spaces,
// no hex) and reports a value out of range without changing `v`.
namespace portable {
std::to_chars_result ToChars(char* first, char* last, float v, Format format = Format::General);
std::to_chars_result ToChars(char* first, char* last, double v, Format format = Format::General);
std::from_chars_result FromChars(const char* first, const char* last, float& v);
std::from_chars_result FromChars(const char* first, const char* last, double& v);
}  // namespace portable

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 20000
inline constexpr bool kStandardFloatCharConv = false;
#else
inline constexpr bool kStandardFloatCharConv = true;
#endif

template <class F>
std::to_chars_result ToChars(char* first, char* last, F v, Format format = Format::General) {
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 20000
    return portable::ToChars(first, last, v, format);
#else
    return format == Format::Scientific ? std::to_chars(first, last, v, std::chars_format::scientific)
                                        : std::to_chars(first, last, v);
#endif
}

template <class F>
std::from_chars_result FromChars(const char* first, const char* last, F& v) {
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 20000
    return portable::FromChars(first, last, v);
#else
    return std::from_chars(first, last, v);
#endif
}

}  // namespace platform::charconv
