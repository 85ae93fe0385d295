/*
 * Holds the AES-256 ECB cipher and its Base64 spelling to outside references: published vectors
 * and the openssl command line. Plain bytes pass through AesEcbEncrypt and then Base64Encode, and
 * come back through the two inverses in the opposite order. Bad keys, lengths, padding or
 * characters must throw std::runtime_error rather than yield bytes.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/data/Crypto.h"
#include "platform/data/Files.h"
#include "platform/TempFolder.h"

namespace {

using namespace platform::Crypto;

// Exactly 32 bytes, the key length of AES-256.
const std::string kKey = "qbnmvtrhlpwzkfgdsjcyeuoaqtnvbrml";

std::string Hex(std::string_view bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    // Reading each byte as unsigned keeps c >> 4 within 0 to 15; a negative char would index
    // before the digits.
    for (unsigned char c : bytes) {
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

TEST(CryptoTest, CipherLengthIsWholeBlocksWithAlwaysSomePadding) {
    for (size_t n : {0u, 1u, 15u, 16u, 31u, 32u, 33u}) {
        std::string cipher = AesEcbEncrypt(std::string(n, 'a'), kKey);
        // Padding adds 1 to 16 bytes: 15 bytes fill one block, while 16 need a second block of
        // padding alone.
        EXPECT_EQ(cipher.size(), 16 * (n / 16 + 1)) << n;
        EXPECT_EQ(AesEcbDecrypt(cipher, kKey), std::string(n, 'a'));
    }
    // 32 bytes become 48 with padding, and Base64 turns each 3 bytes into 4 characters, giving 64.
    std::string text = Base64Encode(AesEcbEncrypt(std::string(32, 'x'), kKey));
    EXPECT_EQ(text.size(), 64u);
}

TEST(CryptoTest, KnownAnswerFromTheStandard) {
    // FIPS-197 appendix C.3, one block; the second block is PKCS#7 padding.
    std::string key, plain;
    for (int i = 0; i < 32; ++i) key.push_back(static_cast<char>(i));
    for (int i = 0; i < 16; ++i) plain.push_back(static_cast<char>(i * 0x11));
    EXPECT_EQ(Hex(AesEcbEncrypt(plain, key).substr(0, 16)), "8ea2b7ca516745bfeafc49904b496089");
}

TEST(CryptoTest, BadKeysLengthsAndPaddingThrow) {
    std::string cipher = AesEcbEncrypt("{\"playerCompleteLevel\":[]}", kKey);
    EXPECT_THROW(AesEcbEncrypt("x", "short"), std::runtime_error);
    EXPECT_THROW(AesEcbDecrypt(cipher, std::string(33, 'k')), std::runtime_error);
    EXPECT_THROW(AesEcbDecrypt(cipher.substr(0, 17), kKey), std::runtime_error);
    // Even an empty plain text enciphers to one block, so an empty cipher text cannot be genuine.
    EXPECT_THROW(AesEcbDecrypt("", kKey), std::runtime_error);
    // This other key happens to leave the last block without valid padding.
    EXPECT_THROW(AesEcbDecrypt(cipher, "abcdefghijklmnopqrstuvwxyz012345"), std::runtime_error);
}

TEST(CryptoTest, Base64MatchesTheStandardVectors) {
    using namespace std::string_literals;
    // The s suffix keeps the length, so the last case really holds three bytes, its final zero
    // included.
    const std::pair<std::string, std::string> cases[] = {
        {""s, ""s},         {"f"s, "Zg=="s},         {"fo"s, "Zm8="s},        {"foo"s, "Zm9v"s},
        {"foob"s, "Zm9vYg=="s}, {"fooba"s, "Zm9vYmE="s}, {"foobar"s, "Zm9vYmFy"s}, {"\xff\xfe\x00"s, "//4A"s}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64Encode(bytes), text);
        EXPECT_EQ(Base64Decode(text), bytes);
    }
}

TEST(CryptoTest, Base64RejectsTextOutsideTheAlphabet) {
    // Covers a wrong length, whitespace, misplaced or excess '=', and '-' from the URL-safe
    // alphabet.
    for (const char* bad : {"Zg=", "Zm9v\n", "Zm 9", "Zm9v====", "Z=9v", "Zm9-", "=Zm9"})
        EXPECT_THROW(Base64Decode(bad), std::runtime_error) << bad;
}

TEST(CryptoTest, LargeInputsRoundTrip) {
    std::string big(3 * 1024 * 1024 + 7, '\0');
    // The i >> 9 term shifts the pattern every 512 bytes; without it the data would repeat every
    // 256.
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 131 + (i >> 9));
    EXPECT_EQ(AesEcbDecrypt(Base64Decode(Base64Encode(AesEcbEncrypt(big, kKey))), kKey), big);
}

TEST(CryptoTest, OpenSslCommandLineReadsWhatWeWrite) {
    tilestack_test::TempFolder dir("crypto");
    std::string plain = R"({"playerCompleteLevel":[{"levelId":1,"tileSpriteName":"名"}]})";
    platform::Files::WriteTruncate(dir / "GameData.sav", Base64Encode(AesEcbEncrypt(plain, kKey)));
    // -A makes openssl take the Base64 as a single line, and 2>&1 brings its error text into the
    // failure message.
    std::string command = "openssl enc -d -aes-256-ecb -K " + Hex(kKey) + " -base64 -A -in " +
                          (dir / "GameData.sav").string() + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0) << out;
    EXPECT_EQ(out, plain);
}

}  // namespace
