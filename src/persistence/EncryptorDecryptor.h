#pragma once
// A light scrambler for text files that only need to keep casual eyes off them (not the
// save file, which is enciphered). Each 16-bit text unit is XORed with the key, so the same
// call scrambles and unscrambles, and the length never changes.
#include <cstdint>
#include <string>
#include <string_view>

class EncryptorDecryptor {
public:
    static inline int32_t key = 0x3A5C;

    static std::u16string EncryptDecrypt(std::u16string_view textToEncrypt);

    // Scrambled text can hold any 16-bit unit, lone surrogates included, which UTF-8
    // cannot carry; such files are therefore kept as UTF-16 little-endian bytes.
    // Throws std::runtime_error on an odd number of bytes.
    static std::u16string FromUtf16LeBytes(std::string_view bytes);
    static std::string ToUtf16LeBytes(std::u16string_view text);
    // UTF-8 of well-formed UTF-16; an unpaired surrogate becomes U+FFFD.
    static std::string ToUtf8(std::u16string_view text);
    static std::u16string FromUtf8(std::string_view text);
};
