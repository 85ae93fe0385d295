/*
 * Does the AES and Base64 work through OpenSSL's EVP calls, feeding them slices whose length fits
 * an int. Each function keeps a running count of bytes written, because the output position can
 * differ from the input position. Contexts live for one call and are freed by their smart pointer,
 * also on a throw. AesEcb lets EVP handle the padding, while AesEcbBlocks turns it off and works
 * in place.
 */
#include <openssl/evp.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <stdexcept>

#include "platform/data/crypto/CipherBackends.h"

namespace platform::cipher_backends::openssl {
namespace {

constexpr size_t kBlock = 16;
// EVP counts in int: big inputs go through in slices well below INT_MAX.
constexpr size_t kSlice = size_t{1} << 30;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Returns a context with the key set and padding on, ready for Update calls and one Final.
// AesEcbBlocks sets up its own, since it needs padding off.
CipherContext StartCipher(std::string_view key32, bool encrypt) {
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) throw std::runtime_error("cannot create a cipher context");
    const auto* key = reinterpret_cast<const unsigned char*>(key32.data());
    // The two nulls are the engine and the IV, which ECB does not use. The last argument is 1 to
    // encipher, 0 to decipher.
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, key, nullptr, encrypt ? 1 : 0) != 1)
        throw std::runtime_error("cannot set up AES-256-ECB");
    EVP_CIPHER_CTX_set_padding(ctx.get(), 1);
    return ctx;
}

}  // namespace

std::string AesEcb(std::string_view input, std::string_view key32, bool encrypt) {
    CipherContext ctx = StartCipher(key32, encrypt);
    // One spare block holds the padding: 20 bytes get 36 of room and encipher to 32.
    std::string out(input.size() + kBlock, '\0');
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    size_t used = 0;
    // Empty input skips the loop. Enciphering it still yields one padding block from Final, and
    // deciphering it fails there.
    for (size_t at = 0; at < input.size(); at += kSlice) {
        size_t n = std::min(kSlice, input.size() - at);
        int got = 0;
        if (EVP_CipherUpdate(ctx.get(), dst + used, &got, reinterpret_cast<const unsigned char*>(input.data() + at),
                             static_cast<int>(n)) != 1)
            throw std::runtime_error("AES failed");
        // Fewer bytes than were fed can come out: when deciphering, EVP holds back the last block,
        // which may be padding. That is why writing goes on at used and not at the input offset.
        used += static_cast<size_t>(got);
    }
    int last = 0;
    // Enciphering writes the padded last block here. Deciphering checks the padding and releases
    // what remains of the held block, 0 to 15 bytes.
    if (EVP_CipherFinal_ex(ctx.get(), dst + used, &last) != 1)
        throw std::runtime_error("AES: bad padding (wrong key or damaged data)");
    out.resize(used + static_cast<size_t>(last));
    return out;
}

std::string Base64Encode(std::string_view bytes) {
    constexpr size_t slice = 3 * (size_t{1} << 28);  // whole 3-byte groups, so slices join cleanly
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');  // +1: EncodeBlock writes a terminator
    size_t used = 0;
    for (size_t at = 0; at < bytes.size(); at += slice) {
        size_t n = std::min(slice, bytes.size() - at);
        // The terminator of one slice is not counted in used, so the next slice overwrites it and
        // the resize drops the last one.
        used += static_cast<size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data() + used),
                                                    reinterpret_cast<const unsigned char*>(bytes.data() + at),
                                                    static_cast<int>(n)));
    }
    out.resize(used);
    return out;
}

std::string Base64Decode(std::string_view text, size_t padding) {
    // Whole 4-character groups, so that no group is split between two calls.
    constexpr size_t slice = 4 * (size_t{1} << 28);
    std::string out(text.size() / 4 * 3 + 1, '\0');
    size_t used = 0;
    for (size_t at = 0; at < text.size(); at += slice) {
        size_t n = std::min(slice, text.size() - at);
        int got = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data() + used),
                                  reinterpret_cast<const unsigned char*>(text.data() + at), static_cast<int>(n));
        if (got < 0) throw std::runtime_error("Base64: malformed text");
        // Each group counts as three bytes: "QQ==" adds 3 here, and the resize with padding 2
        // leaves 1.
        used += static_cast<size_t>(got);
    }
    // DecodeBlock counts the bytes the '=' stand for as zeros.
    out.resize(used - padding);
    return out;
}

void AesEcbBlocks(unsigned char* bytes, size_t n, std::string_view key32, bool encrypt) {
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) throw std::runtime_error("cannot create a cipher context");
    const auto* key = reinterpret_cast<const unsigned char*>(key32.data());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, key, nullptr, encrypt ? 1 : 0) != 1)
        throw std::runtime_error("cannot set up AES-256-ECB");
    // With padding on, deciphering would hold back the last block for a Final that is not called
    // here, and got would fall short.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    for (size_t at = 0; at < n; at += kSlice) {
        // kSlice is a multiple of 16, so only the end of the input can leave a partial block. With
        // n = 40, got is 32 and the call throws, with the first 32 bytes already changed.
        const size_t part = std::min(kSlice, n - at);
        int got = 0;
        if (EVP_CipherUpdate(ctx.get(), bytes + at, &got, bytes + at, static_cast<int>(part)) != 1 ||
            static_cast<size_t>(got) != part)
            throw std::runtime_error("AES failed");
    }
}

}  // namespace platform::cipher_backends::openssl
