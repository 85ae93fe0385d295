/*
 * Encrypts and decrypts bytes with AES-256-ECB and turns bytes into Base64 text and back, using
 * OpenSSL's EVP calls. Both cipher directions share StartCipher, which checks the key and sets the
 * direction, and RunCipher, which feeds the data through and finishes the padding. Decoding
 * validates the whole text before converting it, and failures are thrown as std::runtime_error.
 */
#include "platform/Crypto.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <stdexcept>

namespace platform::Crypto {
namespace {

constexpr size_t kBlock = 16;
// EVP counts in int: big inputs go through in slices well below INT_MAX.
constexpr size_t kSlice = size_t{1} << 30;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext StartCipher(std::string_view key32, bool encrypt) {
    if (key32.size() != 32)
        throw std::runtime_error("AES-256 needs a 32-byte key, got " + std::to_string(key32.size()) + " bytes");
    // Owned from the start, so the throws below still free the context.
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) throw std::runtime_error("cannot create a cipher context");
    const auto* key = reinterpret_cast<const unsigned char*>(key32.data());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, key, nullptr, encrypt ? 1 : 0) != 1)
        throw std::runtime_error("cannot set up AES-256-ECB");
    // With padding on, encryption adds 1 to 16 bytes: 20 bytes become 32, and 16 also become 32,
    // because a full block is added.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 1);
    return ctx;
}

// outCapacity must leave one block beyond the input, since EVP may write that much more than it
// was given; both callers pass size plus kBlock.
std::string RunCipher(EVP_CIPHER_CTX* ctx, std::string_view input, size_t outCapacity) {
    std::string out(outCapacity, '\0');
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    size_t used = 0;
    for (size_t at = 0; at < input.size(); at += kSlice) {
        size_t n = std::min(kSlice, input.size() - at);
        int got = 0;
        if (EVP_CipherUpdate(ctx, dst + used, &got, reinterpret_cast<const unsigned char*>(input.data() + at),
                             static_cast<int>(n)) != 1)
            throw std::runtime_error("AES failed");
        // Advance by what EVP wrote, not by n: when decrypting it holds the last block back until
        // the final call, which checks and strips the padding.
        used += static_cast<size_t>(got);
    }
    int last = 0;
    if (EVP_CipherFinal_ex(ctx, dst + used, &last) != 1)
        throw std::runtime_error("AES: bad padding (wrong key or damaged data)");
    out.resize(used + static_cast<size_t>(last));
    return out;
}

constexpr signed char kNotBase64 = -1;

constexpr auto MakeDecodeTable() {
    std::array<signed char, 256> table{};
    table.fill(kNotBase64);
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // The index is cast to unsigned char, as lookups are, so that bytes above 0x7f never become
    // negative indexes.
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(alphabet[i])] = static_cast<signed char>(i);
    return table;
}

constexpr auto kDecodeTable = MakeDecodeTable();

// EVP_DecodeBlock skips white space and accepts '=' anywhere, so the text is checked first.
size_t CheckBase64(std::string_view text) {
    if (text.size() % 4 != 0)
        throw std::runtime_error("Base64: length " + std::to_string(text.size()) + " is not a multiple of 4");
    // At most two trailing '=' count as padding. In "T===" the scan stops at 2 and the '=' left at
    // index 1 is rejected by the table.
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
    CipherContext ctx = StartCipher(key32, true);
    return RunCipher(ctx.get(), plain, plain.size() + kBlock);
}

std::string AesEcbDecrypt(std::string_view cipher, std::string_view key32) {
    CipherContext ctx = StartCipher(key32, false);
    // Empty input is refused too, because even an empty plaintext encrypts to one block of
    // padding.
    if (cipher.empty() || cipher.size() % kBlock != 0)
        throw std::runtime_error("AES: ciphertext of " + std::to_string(cipher.size()) +
                                 " bytes is not a whole number of blocks");
    return RunCipher(ctx.get(), cipher, cipher.size() + kBlock);
}

std::string Base64Encode(std::string_view bytes) {
    constexpr size_t slice = 3 * (size_t{1} << 28);  // whole 3-byte groups, so slices join cleanly
    // For 5 bytes this is 4 * (7 / 3) + 1 = 9: eight characters and the terminator.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');  // +1: EncodeBlock writes a terminator
    size_t used = 0;
    for (size_t at = 0; at < bytes.size(); at += slice) {
        size_t n = std::min(slice, bytes.size() - at);
        // used leaves out the terminator, so the next slice overwrites it and the final resize
        // drops the last one.
        used += static_cast<size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data() + used),
                                                    reinterpret_cast<const unsigned char*>(bytes.data() + at),
                                                    static_cast<int>(n)));
    }
    out.resize(used);
    return out;
}

std::string Base64Decode(std::string_view text) {
    // For "TQ==" padding is 2: the quad decodes to 3 bytes and the last two are cut off, leaving
    // one.
    size_t padding = CheckBase64(text);
    // A multiple of 4, so no quad is split between calls, and 2^30 still fits the int that EVP
    // takes.
    constexpr size_t slice = 4 * (size_t{1} << 28);
    std::string out(text.size() / 4 * 3 + 1, '\0');
    size_t used = 0;
    for (size_t at = 0; at < text.size(); at += slice) {
        size_t n = std::min(slice, text.size() - at);
        int got = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data() + used),
                                  reinterpret_cast<const unsigned char*>(text.data() + at), static_cast<int>(n));
        if (got < 0) throw std::runtime_error("Base64: malformed text");
        used += static_cast<size_t>(got);
    }
    // DecodeBlock counts the bytes the '=' stand for as zeros.
    out.resize(used - padding);
    return out;
}

}  // namespace platform::Crypto
