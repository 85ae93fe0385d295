#pragma once
// The Base64 alphabet as a decoding table, shared by the checked decoder and the save file's
// piecewise decoder so the two can never read a character differently.
#include <array>

namespace platform::base64 {

inline constexpr signed char kNotBase64 = -1;

constexpr std::array<signed char, 256> MakeDecodeTable() {
    std::array<signed char, 256> table{};
    table.fill(kNotBase64);
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(alphabet[i])] = static_cast<signed char>(i);
    return table;
}

inline constexpr std::array<signed char, 256> kDecodeTable = MakeDecodeTable();

}  // namespace platform::base64
