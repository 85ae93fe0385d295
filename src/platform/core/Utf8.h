#pragma once
// UTF-8 to code points and back. Text from files is not trusted: a byte sequence that is
// not well-formed UTF-8 becomes U+FFFD (one per maximal bad subpart, as Unicode advises)
// instead of stopping the decode.
#include <string>
#include <string_view>

namespace platform {

std::u32string DecodeUtf8(std::string_view text);
// Surrogates and values past U+10FFFF are written as U+FFFD.
std::string EncodeUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t c);

}  // namespace platform
