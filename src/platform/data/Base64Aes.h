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

namespace platform {
class FileForReading;
}

namespace platform::Crypto {

// Base64Encode(AesEcbEncrypt(plain, key32)), byte for byte, made in pieces on several cores.
std::string SealBase64Aes(std::string_view plain, std::string_view key32);

// The same for a text sealed a part at a time: every part but the last is whole 48-byte
// groups (64 characters of their own); the last gets the padding. The parts' results, in
// order, are SealBase64Aes of the whole text.
std::string SealBase64AesPart(std::string_view plain, std::string_view key32, bool last);

// Throws std::runtime_error as Base64Decode and AesEcbDecrypt do.
PaddedText DecipherBase64Aes(std::string_view text, std::string_view key32);
// The same for the text of a file, read piece by piece as it is opened; also throws when
// the file cannot be read.
PaddedText DecipherBase64AesFile(const std::filesystem::path& file, std::string_view key32);
PaddedText DecipherBase64AesFile(const FileForReading& file, std::string_view key32);

// Bytes [offset, offset + n) of what the file opens to, read and opened alone: only the
// 64-character groups (three cipher blocks each) that hold them are read. The padding of the
// whole text is not checked. Throws std::runtime_error when the file is too short for them,
// is not Base64 there, or cannot be read.
void DecipherBase64AesRange(const FileForReading& file, std::string_view key32, size_t offset, size_t n, char* out);
// The same for `offset` on a 48-byte group, opened in place: `out` has room for `n` bytes
// rounded up to whole groups, `text` for their 64 characters each. Allocates nothing.
void DecipherBase64AesGroups(const FileForReading& file, std::string_view key32, size_t offset, size_t n, char* out,
                             char* text);

}  // namespace platform::Crypto
