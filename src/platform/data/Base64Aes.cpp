/*
 * Seals bytes into Base64 text of AES-256-ECB ciphertext and opens such text again, cutting the
 * work into pieces that can run side by side. Each piece is 1 MiB of text or 768 KiB of bytes, so
 * its index alone gives its place on both sides and no two pieces write the same output. Opening
 * goes from a fetch callback through DecodeQuads into the result buffer, where Cipher decrypts in
 * place, and the PKCS#7 padding is checked once after the last piece. Sealing runs the other way
 * through a buffer of its own per piece. Range reads skip the pieces and open just the
 * 64-character groups they touch.
 */
#include "platform/data/Base64Aes.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/data/Base64Alphabet.h"
#include "platform/data/FileForReading.h"
#include "platform/core/Parallel.h"
#include "platform/data/crypto/CipherBackends.h"

namespace platform::Crypto {
namespace {

constexpr size_t kBlock = 16;
// 48 is the smallest size that both 3 (a quad's bytes) and 16 (a cipher block) divide, so a group
// edge never cuts either unit.
constexpr size_t kGroupBytes = 48;  // three blocks: 64 Base64 characters of their own
// 1 MiB of text opens to 768 KiB: whole quads and whole cipher blocks.
constexpr size_t kPieceText = size_t{1} << 20;
// 1048576 / 4 * 3 = 786432 bytes, which is 49152 cipher blocks or 16384 groups.
constexpr size_t kPieceBytes = kPieceText / 4 * 3;
static_assert(kPieceBytes % kBlock == 0);

using base64::kDecodeTable;
using base64::kNotBase64;

// `at` counts from the start of the whole text, not of the piece, so the message is the same
// however the text was cut.
[[noreturn]] void NotInAlphabet(unsigned char c, size_t at) {
    throw std::runtime_error("Base64: character " + std::to_string(c) + " at " + std::to_string(at) +
                             " is not in the alphabet");
}

// Decodes `n` characters (whole quads, the last `padding` of them '=') that start at text
// offset `at`; returns the bytes written.
size_t DecodeQuads(const char* text, size_t n, size_t at, size_t padding, unsigned char* out) {
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    unsigned char* d = out;
    // The division drops a padded last quad: with n = 8 and padding = 1, 7 / 4 leaves one full
    // quad, and the second is handled after the loop.
    const size_t full = (n - padding) / 4;
    for (size_t q = 0; q < full; ++q, s += 4, d += 3) {
        const int a = kDecodeTable[s[0]], b = kDecodeTable[s[1]], c = kDecodeTable[s[2]], e = kDecodeTable[s[3]];
        // Characters outside the alphabet decode to -1, so the OR is negative as soon as one of
        // the four is bad. That costs one test per quad, and the loop then finds which character
        // to name. '=' is outside the alphabet too, so one that was not counted as padding is
        // refused here.
        if ((a | b | c | e) < 0) {
            for (int k = 0; k < 4; ++k)
                if (kDecodeTable[s[k]] < 0) NotInAlphabet(s[k], at + q * 4 + static_cast<size_t>(k));
        }
        // Four 6-bit values make 24 bits: "TWFu" is 19, 22, 5, 46, which gives 0x4D616E, the bytes
        // of "Man".
        const uint32_t v = static_cast<uint32_t>(a) << 18 | static_cast<uint32_t>(b) << 12 |
                           static_cast<uint32_t>(c) << 6 | static_cast<uint32_t>(e);
        d[0] = static_cast<unsigned char>(v >> 16);
        d[1] = static_cast<unsigned char>(v >> 8);
        d[2] = static_cast<unsigned char>(v);
    }
    if (padding) {  // the last quad: 4 - padding characters stand for 3 - padding bytes
        uint32_t v = 0;
        for (size_t k = 0; k < 4 - padding; ++k) {
            const int x = kDecodeTable[s[k]];
            if (x < 0) NotInAlphabet(s[k], at + full * 4 + k);
            // The shifts are 18, 12 and 6, as in a full quad: "TWE=" gives 0x4D6100, of which the
            // top two bytes, "Ma", are kept.
            v |= static_cast<uint32_t>(x) << (18 - 6 * k);
        }
        d[0] = static_cast<unsigned char>(v >> 16);
        if (padding == 1) d[1] = static_cast<unsigned char>(v >> 8);
        d += 3 - padding;
    }
    return static_cast<size_t>(d - out);
}

// Runs AES-256-ECB over whole blocks in place with the build's cipher library; the PKCS#7
// padding is the callers' (the last block of the whole text is padded or checked once).
void Cipher(unsigned char* bytes, size_t n, std::string_view key32, bool encrypt) {
#ifdef TILESTACK_CIPHER_MBEDTLS
    cipher_backends::mbedtls::AesEcbBlocks(bytes, n, key32, encrypt);
#else
    cipher_backends::openssl::AesEcbBlocks(bytes, n, key32, encrypt);
#endif
}

// Writes four characters for every three bytes begun. A length that is not a multiple of 3 ends in
// '=', so only the last piece of a text may have one; kPieceBytes is a multiple of 3 for this
// reason.
void EncodeBytes(const unsigned char* s, size_t n, char* out) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    size_t i = 0;
    for (; i + 3 <= n; i += 3, out += 4) {
        const uint32_t v = static_cast<uint32_t>(s[i]) << 16 | static_cast<uint32_t>(s[i + 1]) << 8 | s[i + 2];
        out[0] = kAlphabet[v >> 18];
        out[1] = kAlphabet[(v >> 12) & 63];
        out[2] = kAlphabet[(v >> 6) & 63];
        out[3] = kAlphabet[v & 63];
    }
    if (i < n) {
        // One byte left over gives two characters and "==", two give three and "=". The byte 0x4D
        // alone becomes "TQ==".
        const bool two = i + 1 < n;
        const uint32_t v = static_cast<uint32_t>(s[i]) << 16 | (two ? static_cast<uint32_t>(s[i + 1]) << 8 : 0);
        out[0] = kAlphabet[v >> 18];
        out[1] = kAlphabet[(v >> 12) & 63];
        out[2] = two ? kAlphabet[(v >> 6) & 63] : '=';
        out[3] = '=';
    }
}

// `fetch(at, n, scratch)` hands back the `n` characters of the text from `at`.
using Fetch = std::function<const char*(size_t at, size_t n, std::vector<char>& scratch)>;

PaddedText Decipher(size_t textSize, const Fetch& fetch, std::string_view key32) {
    if (key32.size() != 32)
        throw std::runtime_error("AES-256 needs a 32-byte key, got " + std::to_string(key32.size()) + " bytes");
    if (textSize % 4 != 0)
        throw std::runtime_error("Base64: length " + std::to_string(textSize) + " is not a multiple of 4");
    // Only the last two characters may be '='.
    size_t padding = 0;
    // The padding must be known before any piece is decoded, because it sets the size of the
    // result; so the end of the text is fetched first.
    if (textSize >= 4) {
        std::vector<char> scratch;
        const char* tail = fetch(textSize - 2, 2, scratch);
        // A '=' that is followed by another character counts as no padding, and DecodeQuads then
        // refuses it.
        padding = tail[1] == '=' ? (tail[0] == '=' ? 2 : 1) : 0;
    }
    // 24 characters ending in "==" give 24 / 4 * 3 - 2 = 16 bytes, one cipher block.
    const size_t cipherSize = textSize / 4 * 3 - padding;
    // Only noted here and thrown after the pieces have run, so a bad character is reported before
    // a bad length, as when Base64Decode runs ahead of AesEcbDecrypt.
    const bool wholeBlocks = cipherSize > 0 && cipherSize % kBlock == 0;
    PaddedText plain(cipherSize);
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    const size_t pieces = (textSize + kPieceText - 1) / kPieceText;
    Parallel::RunChunks(pieces, [&](size_t p) {
        const size_t at = p * kPieceText;
        const size_t n = std::min(kPieceText, textSize - at);
        // Each piece has its own scratch, since pieces may be fetched at the same time.
        std::vector<char> scratch;
        const char* text = fetch(at, n, scratch);
        // Only the last piece gets the padding count; a '=' at the end of an earlier piece is an
        // error.
        const size_t bytes = DecodeQuads(text, n, at, p + 1 == pieces ? padding : 0, out + p * kPieceBytes);
        if (wholeBlocks) Cipher(out + p * kPieceBytes, bytes, key32, false);
    });
    if (!wholeBlocks)
        throw std::runtime_error("AES: ciphertext of " + std::to_string(cipherSize) +
                                 " bytes is not a whole number of blocks");
    // At least one whole block exists at this point, so the last byte is there, and a count of at
    // most 16 keeps the loop below inside that block.
    const unsigned char pad = out[cipherSize - 1];
    bool padded = pad >= 1 && pad <= kBlock;
    for (size_t k = 1; padded && k <= pad; ++k) padded = out[cipherSize - k] == pad;
    if (!padded) throw std::runtime_error("AES: bad padding (wrong key or damaged data)");
    plain.Shorten(cipherSize - pad);
    return plain;
}

}  // namespace

namespace {

std::string Seal(std::string_view plain, std::string_view key32, bool last) {
    if (key32.size() != 32)
        throw std::runtime_error("AES-256 needs a 32-byte key, got " + std::to_string(key32.size()) + " bytes");
    // A part of whole groups encodes without '=' and ends on a block edge, so the texts of the
    // parts can simply be joined.
    if (!last && plain.size() % kGroupBytes != 0)
        throw std::logic_error("a part of the text to seal that is not the last must be whole 48-byte groups");
    // PKCS#7: always 1 to 16 bytes of padding, each holding the count, after the last part.
    const size_t pad = last ? kBlock - plain.size() % kBlock : 0;
    const size_t cipherSize = plain.size() + pad;
    // For 20 plain bytes in the last part, pad is 12, cipherSize 32 and the text 10 * 4 + 4 = 44
    // characters.
    const size_t textSize = cipherSize / 3 * 4 + (cipherSize % 3 ? 4 : 0);
    std::string text(textSize, '\0');
    const size_t pieces = (cipherSize + kPieceBytes - 1) / kPieceBytes;
    Parallel::RunChunks(pieces, [&](size_t p) {
        const size_t at = p * kPieceBytes;
        const size_t n = std::min(kPieceBytes, cipherSize - at);
        std::vector<unsigned char> block(n);
        // A plain text of exactly 786432 bytes gets a second piece that holds nothing but 16 bytes
        // of padding; there `at` equals the plain size and nothing is copied.
        const size_t fromPlain = std::min(n, plain.size() > at ? plain.size() - at : 0);
        if (fromPlain) std::memcpy(block.data(), plain.data() + at, fromPlain);
        std::memset(block.data() + fromPlain, static_cast<int>(pad), n - fromPlain);
        Cipher(block.data(), n, key32, true);
        EncodeBytes(block.data(), n, text.data() + p * kPieceText);
    });
    return text;
}

}  // namespace

std::string SealBase64Aes(std::string_view plain, std::string_view key32) { return Seal(plain, key32, true); }

std::string SealBase64AesPart(std::string_view plain, std::string_view key32, bool last) {
    return Seal(plain, key32, last);
}

// The pieces point straight into `text` and leave scratch unused, so `text` must stay valid until
// the call returns.
PaddedText DecipherBase64Aes(std::string_view text, std::string_view key32) {
    return Decipher(
        text.size(), [text](size_t at, size_t, std::vector<char>&) { return text.data() + at; }, key32);
}

PaddedText DecipherBase64AesFile(const std::filesystem::path& file, std::string_view key32) {
    const FileForReading reader(file);
    return DecipherBase64AesFile(reader, key32);
}

PaddedText DecipherBase64AesFile(const FileForReading& reader, std::string_view key32) {
    return Decipher(
        reader.Size(),
        [&reader](size_t at, size_t n, std::vector<char>& scratch) {
            scratch.resize(n);
            reader.ReadAt(at, scratch.data(), n);
            return static_cast<const char*>(scratch.data());
        },
        key32);
}

namespace {

// Opens the groups that hold bytes [offset, offset + n) into `bytes` (which starts at the
// first group's first byte), reading their characters into `text`; returns where `offset`
// stands in `bytes`.
size_t OpenGroups(const FileForReading& file, std::string_view key32, size_t offset, size_t n, unsigned char* bytes,
                  char* text) {
    if (key32.size() != 32)
        throw std::runtime_error("AES-256 needs a 32-byte key, got " + std::to_string(key32.size()) + " bytes");
    constexpr size_t kGroupText = 64;
    const size_t textSize = file.Size();
    const size_t first = offset / kGroupBytes;
    // For offset 50 and n 100, first is 1 and end is 197 / 48 = 4: groups 1 to 3, characters 64 to
    // 256, and the wanted bytes start at 2 in the output.
    const size_t end = (offset + n + kGroupBytes - 1) / kGroupBytes;
    const size_t at = first * kGroupText;
    // The last group of a text may be shorter than 64 characters.
    const size_t to = std::min(end * kGroupText, textSize);
    if (to <= at || (to - at) % 4 != 0)
        throw std::runtime_error("Base64: no whole quads for bytes " + std::to_string(offset) + " to " +
                                 std::to_string(offset + n) + " in a text of " + std::to_string(textSize));
    const size_t chars = to - at;
    file.ReadAt(at, text, chars);
    size_t padding = 0;
    // Only a range that reaches the end of the text can meet '='; anywhere else DecodeQuads
    // refuses it.
    if (to == textSize) padding = text[chars - 1] == '=' ? (text[chars - 2] == '=' ? 2 : 1) : 0;
    const size_t got = DecodeQuads(text, chars, at, padding, bytes);
    const size_t from = offset - first * kGroupBytes;
    if (got % kBlock != 0 || from + n > got)
        throw std::runtime_error("AES: bytes " + std::to_string(offset) + " to " + std::to_string(offset + n) +
                                 " are not whole blocks of the text");
    Cipher(bytes, got, key32, false);
    return from;
}

}  // namespace

void DecipherBase64AesRange(const FileForReading& file, std::string_view key32, size_t offset, size_t n, char* out) {
    if (n == 0) return;
    // Offset 50 and n 100 need three groups, and the sum gives four, one to spare. The characters
    // take the front of the buffer and the decoded bytes the rest, because whole groups are opened
    // while `out` has room for only `n` bytes.
    const size_t groups = (offset % kGroupBytes + n + kGroupBytes - 1) / kGroupBytes + 1;
    std::vector<char> scratch(groups * (64 + kGroupBytes));
    auto* bytes = reinterpret_cast<unsigned char*>(scratch.data() + groups * 64);
    const size_t from = OpenGroups(file, key32, offset, n, bytes, scratch.data());
    std::memcpy(out, bytes + from, n);
}

void DecipherBase64AesGroups(const FileForReading& file, std::string_view key32, size_t offset, size_t n, char* out,
                             char* text) {
    if (n == 0) return;
    // On a group edge the wanted bytes start at 0 of what is opened, so they land at `out` without
    // a copy.
    if (offset % kGroupBytes != 0) throw std::logic_error("bytes opened in place must start on a 48-byte group");
    OpenGroups(file, key32, offset, n, reinterpret_cast<unsigned char*>(out), text);
}

}  // namespace platform::Crypto
