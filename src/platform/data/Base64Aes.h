#pragma once
// The save file's form in one pass each way: Base64 text of AES-256-ECB ciphertext with
// PKCS#7 padding. Both layers are independent in small units (a Base64 quad is 3 bytes, an
// ECB block 16), so 64 characters always stand for 48 bytes on their own and the text is
// sealed or opened in large pieces on several cores at once, each piece in place in the one
// output buffer. The results and the errors are those of the one-piece functions in
// Crypto.h (Base64Encode of AesEcbEncrypt, AesEcbDecrypt of Base64Decode).
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/data/PaddedText.h"

namespace platform::Crypto {

// Base64Encode(AesEcbEncrypt(plain, key32)), byte for byte, made in pieces on several cores.
std::string SealBase64Aes(std::string_view plain, std::string_view key32);

// Throws std::runtime_error as Base64Decode and AesEcbDecrypt do.
PaddedText DecipherBase64Aes(std::string_view text, std::string_view key32);
// The same for the text of a file, read piece by piece as it is opened; also throws when
// the file cannot be read.
PaddedText DecipherBase64AesFile(const std::filesystem::path& file, std::string_view key32);

}  // namespace platform::Crypto
