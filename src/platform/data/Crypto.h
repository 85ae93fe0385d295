#pragma once
// The ciphers of the save file: AES-256 in ECB mode with PKCS#7 padding, and Base64 text.
// Strings carry raw bytes. Every failure throws std::runtime_error; nothing is logged here,
// the caller decides what a damaged file means.
#include <string>
#include <string_view>

namespace platform::Crypto {

// `key32` must be exactly 32 bytes. The result is 16 * (n / 16 + 1) bytes for n plain bytes.
std::string AesEcbEncrypt(std::string_view plain, std::string_view key32);
// Throws on a wrong key size, a length that is not a whole number of blocks, or bad padding
// (which is what another key or damaged data usually gives).
std::string AesEcbDecrypt(std::string_view cipher, std::string_view key32);

// Standard alphabet, '=' padding, no line breaks.
std::string Base64Encode(std::string_view bytes);
// Throws on a character outside the alphabet, misplaced padding or a length that is not a
// multiple of 4.
std::string Base64Decode(std::string_view text);

}  // namespace platform::Crypto
