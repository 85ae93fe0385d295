#pragma once
// Opens the save file's form in one pass: Base64 text of AES-256-ECB ciphertext with PKCS#7
// padding. Both layers are independent in small units (a Base64 quad is 3 bytes, an ECB
// block 16), so 64 characters always open to 48 bytes on their own and the text is opened
// in large pieces on several cores at once, each decoded and deciphered in place in the one
// output buffer. The result and the errors are those of Crypto::Base64Decode followed by
// Crypto::AesEcbDecrypt.
#include <filesystem>
#include <string_view>

#include "platform/PaddedText.h"

namespace platform::Crypto {

// Throws std::runtime_error as Base64Decode and AesEcbDecrypt do.
PaddedText DecipherBase64Aes(std::string_view text, std::string_view key32);
// The same for the text of a file, read piece by piece as it is opened; also throws when
// the file cannot be read.
PaddedText DecipherBase64AesFile(const std::filesystem::path& file, std::string_view key32);

}  // namespace platform::Crypto
