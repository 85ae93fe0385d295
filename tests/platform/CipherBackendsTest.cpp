// The browser build enciphers with mbedtls, the desktop with OpenSSL: a save made in one
// must open in the other, so both must give the same bytes for every input.
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>

#include "platform/data/crypto/CipherBackends.h"

namespace {

namespace ossl = platform::cipher_backends::openssl;
namespace mbed = platform::cipher_backends::mbedtls;

std::string RandomBytes(std::mt19937& random, size_t n) {
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(random() & 0xff);
    return s;
}

// What a call gives: its bytes, or that it refused.
template <class F>
std::string Outcome(F&& f) {
    try {
        return "ok:" + f();
    } catch (const std::runtime_error& e) {
        return std::string("error:") + e.what();
    }
}

TEST(CipherBackendsTest, BothLibrariesEncipherToTheSameBytes) {
    std::mt19937 random(11);
    for (size_t n : {0, 1, 15, 16, 17, 31, 32, 33, 47, 48, 255, 4096, 100003}) {
        for (int round = 0; round < 4; ++round) {
            const std::string key = RandomBytes(random, 32);
            const std::string plain = RandomBytes(random, n);
            const std::string cipher = ossl::AesEcb(plain, key, true);
            ASSERT_EQ(mbed::AesEcb(plain, key, true), cipher) << n << " bytes";
            ASSERT_EQ(cipher.size(), 16 * (n / 16 + 1));
            EXPECT_EQ(mbed::AesEcb(cipher, key, false), plain);
            EXPECT_EQ(ossl::AesEcb(cipher, key, false), plain);
        }
    }
}

TEST(CipherBackendsTest, BothLibrariesRefuseTheSameDamagedCiphertexts) {
    std::mt19937 random(12);
    int refused = 0;
    for (int round = 0; round < 400; ++round) {
        const std::string key = RandomBytes(random, 32);
        const std::string other = RandomBytes(random, 32);
        // Another key's text ends in valid padding now and then; both must then agree on it too.
        const std::string cipher = ossl::AesEcb(RandomBytes(random, round % 70), other, true);
        const std::string a = Outcome([&] { return ossl::AesEcb(cipher, key, false); });
        const std::string b = Outcome([&] { return mbed::AesEcb(cipher, key, false); });
        ASSERT_EQ(b, a) << "round " << round;
        refused += a.rfind("error:", 0) == 0;
    }
    EXPECT_GT(refused, 300);
}

TEST(CipherBackendsTest, BothLibrariesSpellAndReadBase64Alike) {
    std::mt19937 random(13);
    for (size_t n = 0; n < 200; ++n) {
        const std::string bytes = RandomBytes(random, n);
        const std::string text = ossl::Base64Encode(bytes);
        ASSERT_EQ(mbed::Base64Encode(bytes), text) << n;
        const size_t padding = text.size() - text.find_last_not_of('=') - 1;
        EXPECT_EQ(mbed::Base64Decode(text, text.empty() ? 0 : padding), bytes);
        EXPECT_EQ(ossl::Base64Decode(text, text.empty() ? 0 : padding), bytes);
    }
}

// The save's pieces are deciphered block by block in place: both libraries must agree there
// too, and a round trip must give the blocks back.
TEST(CipherBackendsTest, BothLibrariesAgreeOnWholeBlocksInPlace) {
    std::mt19937 random(11);
    const std::string key = RandomBytes(random, 32);
    for (size_t blocks : {1u, 2u, 7u, 64u, 1000u}) {
        const std::string plain = RandomBytes(random, blocks * 16);
        std::string a = plain, b = plain;
        ossl::AesEcbBlocks(reinterpret_cast<unsigned char*>(a.data()), a.size(), key, true);
        mbed::AesEcbBlocks(reinterpret_cast<unsigned char*>(b.data()), b.size(), key, true);
        ASSERT_EQ(a, b) << blocks << " blocks";
        // The whole-text cipher of the same blocks starts with these (its padding block follows).
        EXPECT_EQ(ossl::AesEcb(plain, key, true).substr(0, a.size()), a);
        mbed::AesEcbBlocks(reinterpret_cast<unsigned char*>(b.data()), b.size(), key, false);
        EXPECT_EQ(b, plain);
    }
}

}  // namespace
