#pragma once
// The three props a player can buy; the price is 50 * (value + 1).
#include <cstdint>

enum class PropsType : int32_t {
    hint = 0,
    backstep = 1,
    refresh = 2,
};
