#pragma once
// platform/data/crypto, the cipher libraries behind the save file; only Crypto calls them.
//
// The two libraries that can do the save file's cipher work: OpenSSL on the desktop, the
// few files of mbedtls in the browser (OpenSSL is far too big to ship to a page). Both take
// input that Crypto has already checked (key size, whole blocks, Base64 alphabet) and must
// give the same bytes; Crypto picks one at build time, and the tests hold them to each other.
#include <string>
#include <string_view>

namespace platform::cipher_backends {

namespace openssl {
// AES-256-ECB with PKCS#7 padding added on the way in and checked and removed on the way out.
std::string AesEcb(std::string_view data, std::string_view key32, bool encrypt);
std::string Base64Encode(std::string_view bytes);
// `text` has passed Crypto's check; `padding` is the number of trailing '='.
std::string Base64Decode(std::string_view text, size_t padding);
// AES-256-ECB over whole 16-byte blocks in place, no padding: the save's pieces are
// deciphered side by side and only the last block of the whole text is padded or checked.
void AesEcbBlocks(unsigned char* bytes, size_t n, std::string_view key32, bool encrypt);
}  // namespace openssl

namespace mbedtls {
std::string AesEcb(std::string_view data, std::string_view key32, bool encrypt);
std::string Base64Encode(std::string_view bytes);
std::string Base64Decode(std::string_view text, size_t padding);
void AesEcbBlocks(unsigned char* bytes, size_t n, std::string_view key32, bool encrypt);
}  // namespace mbedtls

}  // namespace platform::cipher_backends
