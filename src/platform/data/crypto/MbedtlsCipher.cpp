/*
 * Wraps mbedtls's one-block AES call and its Base64 calls in functions that take and return whole
 * strings or change a buffer in place. Every call builds its own key schedule or output buffer, so
 * no state is shared and no order of calls is needed. A nonzero result from the library becomes a
 * std::runtime_error. AesEcb adds and checks the padding itself, while AesEcbBlocks leaves it to
 * the caller.
 */
#include <mbedtls/aes.h>
#include <mbedtls/base64.h>

#include <memory>
#include <stdexcept>

#include "platform/data/crypto/CipherBackends.h"

namespace platform::cipher_backends::mbedtls {
namespace {

constexpr size_t kBlock = 16;

// Ties init and free to a scope, so the key schedule is released even when a throw leaves the
// function. Copying is off to keep one owner and one free per context.
struct AesContext {
    mbedtls_aes_context ctx;
    AesContext() { mbedtls_aes_init(&ctx); }
    ~AesContext() { mbedtls_aes_free(&ctx); }
    AesContext(const AesContext&) = delete;
    AesContext& operator=(const AesContext&) = delete;
};

}  // namespace

// mbedtls gives single ECB blocks; PKCS#7 is ours, with OpenSSL's rule that a wrong last
// block (another key, damaged data) is refused rather than cut to some length.
std::string AesEcb(std::string_view input, std::string_view key32, bool encrypt) {
    auto aes = std::make_unique<AesContext>();
    const auto* key = reinterpret_cast<const unsigned char*>(key32.data());
    // Deciphering needs its own key schedule. The length is in bits: 32 bytes are read from key32,
    // whatever size the view reports.
    const int setup = encrypt ? mbedtls_aes_setkey_enc(&aes->ctx, key, 256) : mbedtls_aes_setkey_dec(&aes->ctx, key, 256);
    if (setup != 0) throw std::runtime_error("cannot set up AES-256-ECB");
    std::string out(input);
    if (encrypt) {
        // The pad is 1 to 16, never 0: 20 bytes gain 12 bytes of value 12, and 32 bytes gain a
        // whole block of 16s, so the last byte always tells how much to cut.
        const size_t pad = kBlock - input.size() % kBlock;
        out.append(pad, static_cast<char>(pad));
    }
    auto* bytes = reinterpret_cast<unsigned char*>(out.data());
    const int mode = encrypt ? MBEDTLS_AES_ENCRYPT : MBEDTLS_AES_DECRYPT;
    for (size_t at = 0; at < out.size(); at += kBlock)
        if (mbedtls_aes_crypt_ecb(&aes->ctx, mode, bytes + at, bytes + at) != 0) throw std::runtime_error("AES failed");
    if (!encrypt) {
        // Empty input gives pad 0 and is refused, since even an empty text enciphers to one block.
        const size_t pad = out.empty() ? 0 : static_cast<unsigned char>(out.back());
        bool good = pad >= 1 && pad <= kBlock && pad <= out.size();
        // All the pad bytes must agree: an ending of 3 3 3 loses three bytes, an ending of 1 2 3
        // throws.
        for (size_t i = 0; good && i < pad; ++i) good = static_cast<unsigned char>(out[out.size() - 1 - i]) == pad;
        if (!good) throw std::runtime_error("AES: bad padding (wrong key or damaged data)");
        out.resize(out.size() - pad);
    }
    return out;
}

std::string Base64Encode(std::string_view bytes) {
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');  // +1: the encoder writes a terminator
    size_t used = 0;
    if (mbedtls_base64_encode(reinterpret_cast<unsigned char*>(out.data()), out.size(), &used,
                              reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) != 0)
        throw std::runtime_error("Base64: text too long");
    out.resize(used);
    return out;
}

std::string Base64Decode(std::string_view text, size_t /*padding*/) {
    // The padding count is not needed, as the decoder reports the real length: 8 characters ending
    // in "==" get 7 bytes of room and leave used at 4.
    std::string out(text.size() / 4 * 3 + 1, '\0');
    size_t used = 0;
    if (mbedtls_base64_decode(reinterpret_cast<unsigned char*>(out.data()), out.size(), &used,
                              reinterpret_cast<const unsigned char*>(text.data()), text.size()) != 0)
        throw std::runtime_error("Base64: malformed text");
    out.resize(used);
    return out;
}

void AesEcbBlocks(unsigned char* bytes, size_t n, std::string_view key32, bool encrypt) {
    auto aes = std::make_unique<AesContext>();
    const auto* key = reinterpret_cast<const unsigned char*>(key32.data());
    const int setup = encrypt ? mbedtls_aes_setkey_enc(&aes->ctx, key, 256) : mbedtls_aes_setkey_dec(&aes->ctx, key, 256);
    if (setup != 0) throw std::runtime_error("cannot set up AES-256-ECB");
    const int mode = encrypt ? MBEDTLS_AES_ENCRYPT : MBEDTLS_AES_DECRYPT;
    // A tail shorter than a block is left as it was: with n = 40 only the first 32 bytes change.
    for (size_t at = 0; at + kBlock <= n; at += kBlock)
        if (mbedtls_aes_crypt_ecb(&aes->ctx, mode, bytes + at, bytes + at) != 0) throw std::runtime_error("AES failed");
}

}  // namespace platform::cipher_backends::mbedtls
