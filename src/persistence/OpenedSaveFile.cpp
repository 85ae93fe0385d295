/*
 * Deciphers a Base64 AES save through one open file and key, whole or by range, and works out
 * document lengths by arithmetic, opening at most the last block.
 */
#include "persistence/OpenedSaveFile.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/data/Base64Aes.h"

OpenedSaveFile::OpenedSaveFile(const std::string& path, std::string key) : file_(path), key_(std::move(key)) {}

platform::PaddedText OpenedSaveFile::Decipher() const { return platform::Crypto::DecipherBase64AesFile(file_, key_); }

void OpenedSaveFile::Read(size_t offset, size_t n, char* out) const {
    platform::Crypto::DecipherBase64AesRange(file_, key_, offset, n, out);
}

void OpenedSaveFile::ReadGroups(size_t offset, size_t n, char* out, char* text) const {
    platform::Crypto::DecipherBase64AesGroups(file_, key_, offset, n, out, text);
}

size_t OpenedSaveFile::PlainSize() const {
    const size_t text = file_.Size();
    if (text < 4 || text % 4 != 0) throw std::runtime_error("Base64: length " + std::to_string(text) + " is not a multiple of 4");
    char tail[2];
    file_.ReadAt(text - 2, tail, 2);
    // Each '=' stands for one byte missing from the final group of three: 24 characters ending in
    // "==" give 18 - 2 = 16 cipher bytes.
    const size_t padding = tail[1] == '=' ? (tail[0] == '=' ? 2 : 1) : 0;
    const size_t cipher = text / 4 * 3 - padding;
    if (cipher == 0 || cipher % 16 != 0) throw std::runtime_error("AES: the ciphertext is not a whole number of blocks");
    unsigned char last[16];
    Read(cipher - 16, 16, reinterpret_cast<char*>(last));
    const unsigned char pad = last[15];
    bool padded = pad >= 1 && pad <= 16;
    // All of the last `pad` bytes must equal `pad`; the range check before it keeps 16 - k inside
    // the block.
    for (size_t k = 1; padded && k <= pad; ++k) padded = last[16 - k] == pad;
    if (!padded) throw std::runtime_error("AES: bad padding (wrong key or damaged data)");
    return cipher - pad;
}

size_t OpenedSaveFile::TextSizeOf(size_t plainBytes) {
    const size_t cipher = (plainBytes / 16 + 1) * 16;  // PKCS#7 always adds 1 to 16 bytes
    // Rounds up to whole groups: 16 plain bytes make 32 of cipher, then 34 / 3 = 11 groups, 44
    // characters.
    return (cipher + 2) / 3 * 4;
}
