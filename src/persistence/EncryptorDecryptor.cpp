/*
 * Converts text between UTF-8, UTF-16 units and little-endian bytes, with the XOR step in the
 * middle. Reading a scrambled file runs FromUtf16LeBytes, EncryptDecrypt, ToUtf8; producing one
 * runs FromUtf8, EncryptDecrypt, ToUtf16LeBytes. Both directions need the same key value.
 */
#include "persistence/EncryptorDecryptor.h"

#include <stdexcept>

#include "platform/core/Utf8.h"

std::u16string EncryptorDecryptor::EncryptDecrypt(std::u16string_view textToEncrypt) {
    std::u16string out(textToEncrypt.size(), u'\0');
    const auto mask = static_cast<uint32_t>(key);
    // Only the low 16 bits of the key count. With 0x3A5C, the unit 0x0041 becomes 0x3A1D, and a
    // second pass gives 0x0041 back.
    for (size_t k = 0; k < textToEncrypt.size(); ++k)
        out[k] = static_cast<char16_t>((mask ^ static_cast<uint32_t>(textToEncrypt[k])) & 0xFFFFu);
    return out;
}

std::u16string EncryptorDecryptor::FromUtf16LeBytes(std::string_view bytes) {
    if (bytes.size() % 2 != 0)
        throw std::runtime_error("UTF-16 text of " + std::to_string(bytes.size()) + " bytes (not a whole number of units)");
    std::u16string out(bytes.size() / 2, u'\0');
    for (size_t k = 0; k < out.size(); ++k) {
        // Through unsigned char, because a signed char of 0x80 or more would sign-extend and spoil
        // the other half of the unit.
        const auto lo = static_cast<unsigned char>(bytes[2 * k]);
        const auto hi = static_cast<unsigned char>(bytes[2 * k + 1]);
        out[k] = static_cast<char16_t>(lo | (hi << 8));
    }
    return out;
}

std::string EncryptorDecryptor::ToUtf16LeBytes(std::u16string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (char16_t unit : text) {
        out.push_back(static_cast<char>(unit & 0xFF));
        out.push_back(static_cast<char>(unit >> 8));
    }
    return out;
}

std::string EncryptorDecryptor::ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t k = 0; k < text.size(); ++k) {
        const char32_t unit = text[k];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        if (high && k + 1 < text.size() && text[k + 1] >= 0xDC00 && text[k + 1] <= 0xDFFF) {
            // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600; the extra step of k
            // skips its second half.
            platform::AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[k + 1] - 0xDC00));
            ++k;
        } else {
            // AppendUtf8 writes any lone surrogate as U+FFFD.
            platform::AppendUtf8(out, unit);
        }
    }
    return out;
}

std::u16string EncryptorDecryptor::FromUtf8(std::string_view text) {
    std::u16string out;
    for (char32_t c : platform::DecodeUtf8(text)) {
        if (c >= 0x10000) {
            // Leaves 20 bits, ten for each half: 0x1F600 becomes 0xF600, split into 0x3D and
            // 0x200, so D83D DE00.
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return out;
}
