/*
 * Checks keys, lengths and Base64 text, then hands the work to the cipher library chosen when the
 * program is built. The checks are made before the library is called, so input refused here gives
 * the same error with either one.
 */
#include "platform/data/Crypto.h"

#include <array>
#include <stdexcept>

#include "platform/data/Base64Alphabet.h"
#include "platform/data/crypto/CipherBackends.h"

namespace platform::Crypto {
namespace {

// The browser build has no OpenSSL; both libraries give the same bytes.
#ifdef TILESTACK_CIPHER_MBEDTLS
namespace backend = cipher_backends::mbedtls;
#else
namespace backend = cipher_backends::openssl;
#endif

constexpr size_t kBlock = 16;

void CheckKey(std::string_view key32) {
    if (key32.size() != 32)
        throw std::runtime_error("AES-256 needs a 32-byte key, got " + std::to_string(key32.size()) + " bytes");
}

using base64::kDecodeTable;
using base64::kNotBase64;

// Both libraries' decoders skip white space or accept '=' in odd places, so the text is
// checked here, the same way for both.
size_t CheckBase64(std::string_view text) {
    if (text.size() % 4 != 0)
        throw std::runtime_error("Base64: length " + std::to_string(text.size()) + " is not a multiple of 4");
    // Counts at most two '=' from the end. Any further one stays in the range of the loop below
    // and is refused as outside the alphabet: "AB==" gives 2, while "A===" throws at position 1.
    size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
    for (size_t i = 0; i + padding < text.size(); ++i) {
        if (kDecodeTable[static_cast<unsigned char>(text[i])] == kNotBase64)
            throw std::runtime_error("Base64: character " + std::to_string(static_cast<unsigned char>(text[i])) +
                                     " at " + std::to_string(i) + " is not in the alphabet");
    }
    return padding;
}

}  // namespace

std::string AesEcbEncrypt(std::string_view plain, std::string_view key32) {
    CheckKey(key32);
    return backend::AesEcb(plain, key32, true);
}

std::string AesEcbDecrypt(std::string_view cipher, std::string_view key32) {
    CheckKey(key32);
    // Empty input is refused too: PKCS#7 adds at least one byte, so even an empty plain text
    // encrypts to 16.
    if (cipher.empty() || cipher.size() % kBlock != 0)
        throw std::runtime_error("AES: ciphertext of " + std::to_string(cipher.size()) +
                                 " bytes is not a whole number of blocks");
    return backend::AesEcb(cipher, key32, false);
}

std::string Base64Encode(std::string_view bytes) { return backend::Base64Encode(bytes); }

std::string Base64Decode(std::string_view text) {
    // The check also yields the number of '=' characters, which the library call needs.
    const size_t padding = CheckBase64(text);
    return backend::Base64Decode(text, padding);
}

}  // namespace platform::Crypto
