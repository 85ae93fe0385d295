// The save file sealed and opened in pieces on several cores gives what the one-piece
// cipher and Base64 give: the same bytes for every good text, an error for every damaged one.
#include "platform/data/Base64Aes.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "platform/data/Crypto.h"
#include "platform/data/FileForReading.h"
#include "platform/data/Files.h"
#include "platform/TempFolder.h"

namespace {

using namespace platform::Crypto;

// Compares the cipher that works in pieces with the plain chain of AesEcbEncrypt and Base64Encode,
// or their inverses. Sealed and OnePiece give the reference answer, while SealBase64Aes,
// DecipherBase64Aes and DecipherBase64AesFile are under test. Both directions use this one 32-byte
// key, the length AES-256 needs. Lengths cluster around piece and block edges, where a split could
// lose or repeat bytes.
const std::string kKey = "qbnmvtrhlpwzkfgdsjcyeuoaqtnvbrml";

std::string Sealed(const std::string& plain) { return Base64Encode(AesEcbEncrypt(plain, kKey)); }

// The fixed seed makes a failure repeatable, and the bytes take any value, zero included, so
// nothing may treat the text as ending at a zero.
std::string Plain(size_t n, unsigned seed) {
    std::mt19937 random(seed);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(random());
    return s;
}

// What the one-piece path makes of `text`: the plain bytes, or none when it throws.
std::optional<std::string> OnePiece(const std::string& text) {
    try {
        return AesEcbDecrypt(Base64Decode(text), kKey);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

std::optional<std::string> InPieces(const std::string& text) {
    try {
        // The string copies the view before the temporary that holds the bytes is destroyed at the
        // end of the statement.
        return std::string(DecipherBase64Aes(text, kKey).view());
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

TEST(Base64AesTest, EveryLengthAndPieceBoundaryOpensToTheSameBytes) {
    // Lengths around the padding cases and around the 768 KiB a piece opens to.
    const size_t piece = 786432;
    for (size_t n : {size_t{0}, size_t{1}, size_t{15}, size_t{16}, size_t{17}, size_t{47}, size_t{48}, piece - 17,
                     piece - 16, piece - 1, piece, piece + 1, 3 * piece + 5}) {
        const std::string plain = Plain(n, static_cast<unsigned>(n));
        const platform::PaddedText opened = DecipherBase64Aes(Sealed(plain), kKey);
        EXPECT_EQ(opened.view(), plain) << n;
        // Reads the last byte of the padding behind the text, which must exist and be zero.
        EXPECT_EQ(opened.data()[opened.size() + platform::PaddedText::kPadding - 1], '\0') << "padding, " << n;
    }
}

TEST(Base64AesTest, SealingInPiecesGivesTheBytesOfSealingInOne) {
    const size_t piece = 786432;
    for (size_t n : {size_t{0}, size_t{1}, size_t{2}, size_t{15}, size_t{16}, size_t{31}, size_t{32}, piece - 16,
                     piece - 3, piece - 1, piece, piece + 2, 2 * piece + 7}) {
        const std::string plain = Plain(n, static_cast<unsigned>(n) + 11);
        EXPECT_EQ(SealBase64Aes(plain, kKey), Sealed(plain)) << n;
    }
    EXPECT_THROW(SealBase64Aes("x", "short key"), std::runtime_error);
}

TEST(Base64AesTest, DamagedTextsFailAsInOnePiece) {
    const std::string good = Sealed(Plain(2000000, 7));  // three pieces
    struct Case {
        const char* what;
        std::string text;
    };
    // Changes one character and keeps the length, so the length check cannot be what refuses the
    // text.
    auto with = [&](size_t at, char c) {
        std::string t = good;
        t[at] = c;
        return t;
    };
    // 2000000 bytes pad to 2000016, which Base64 spells without any '='. Cutting 24 characters
    // removes 18 bytes and leaves 1999998, not a multiple of 16. The character 6 from the end lies
    // in the last cipher block, so changing it garbles the padding.
    const Case cases[] = {
        {"empty", ""},
        {"not a multiple of 4", good.substr(0, good.size() - 1)},
        {"a character outside the alphabet in the first piece", with(10, '*')},
        {"a character outside the alphabet in the last piece", with(good.size() - 30, '\n')},
        {"'=' in the middle", with(good.size() / 2, '=')},
        {"three '=' at the end", good.substr(0, good.size() - 4) + "A==="},
        {"one block cut off", good.substr(0, good.size() - 24)},
        {"the last block damaged", with(good.size() - 6, good[good.size() - 6] == 'A' ? 'B' : 'A')},
        {"another key", Base64Encode(AesEcbEncrypt(Plain(100, 1), "another key of thirty-two bytes!"))},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InPieces(c.text), OnePiece(c.text)) << c.what;
        // Equality alone would also hold if both ways opened the text.
        EXPECT_FALSE(InPieces(c.text).has_value()) << c.what;
    }
    EXPECT_THROW(DecipherBase64Aes(good, "short key"), std::runtime_error);
}

TEST(Base64AesTest, AFileOpensAsItsText) {
    tilestack_test::TempFolder folder("decoder");
    const std::string plain = Plain(1500000, 3);
    const auto file = folder / "GameData.sav";
    platform::Files::WriteTruncate(file, Sealed(plain));
    EXPECT_EQ(DecipherBase64AesFile(file, kKey).view(), plain);
    EXPECT_THROW(DecipherBase64AesFile(folder / "missing.sav", kKey), std::runtime_error);
    // A folder given in place of a file must throw too.
    EXPECT_THROW(DecipherBase64AesFile(folder.Path(), kKey), std::runtime_error);
}

// A span of the plain bytes opens alone to the same bytes, wherever it starts and ends: on a
// group of three blocks, across groups, in the last group that holds the padding.
TEST(Base64AesTest, ASpanOfAFileOpensAloneToTheSameBytes) {
    tilestack_test::TempFolder folder("decoder-span");
    for (size_t size : {size_t{47}, size_t{48}, size_t{1000}, size_t{1008}}) {
        const std::string plain = Plain(size, static_cast<unsigned>(size) + 7);
        const auto file = folder / ("span-" + std::to_string(size) + ".sav");
        platform::Files::WriteTruncate(file, Sealed(plain));
        const platform::FileForReading reader(file);
        const std::pair<size_t, size_t> spans[] = {
            {0, 1}, {0, size}, {1, size - 1}, {47, 1}, {size - 1, 1}, {size / 2, size - size / 2}, {15, 18}, {0, 48 - size % 2}};
        for (const auto& [at, n] : spans) {
            if (at + n > size || n == 0) continue;
            std::string out(n, '\0');
            DecipherBase64AesRange(reader, kKey, at, n, out.data());
            EXPECT_EQ(out, plain.substr(at, n)) << size << ": " << at << "+" << n;
        }
        std::string out(2, '\0');
        const size_t past = size / 16 * 16 + 16;  // the padding block's end: nothing there to read
        EXPECT_THROW(DecipherBase64AesRange(reader, kKey, past, 2, out.data()), std::runtime_error) << size;
    }
}

// A text sealed a part at a time, each part but the last whole 48-byte groups, is the text
// sealed at once; a part that is not whole groups is refused rather than sealed wrong.
TEST(Base64AesTest, SealingInPartsGivesTheTextOfSealingAtOnce) {
    const std::string plain = Plain(5000, 11);
    for (size_t part : {size_t{48}, size_t{96}, size_t{4800}}) {
        std::string text;
        size_t at = 0;
        for (; plain.size() - at > part; at += part) text += SealBase64AesPart(std::string_view(plain).substr(at, part), kKey, false);
        text += SealBase64AesPart(std::string_view(plain).substr(at), kKey, true);
        EXPECT_EQ(text, Sealed(plain)) << part;
    }
    EXPECT_EQ(SealBase64AesPart("", kKey, true), Sealed(""));
    EXPECT_THROW(SealBase64AesPart(std::string_view(plain).substr(0, 50), kKey, false), std::logic_error);
}

}  // namespace
