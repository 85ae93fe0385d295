#pragma once
// What a prop costs in coins: 50 for a hint, 100 for a backstep, 150 for a refresh; none
// for any other value (a bad shop entry), which no one may buy.
#include <cstdint>
#include <optional>

#include "board/PropsType.h"

inline std::optional<int32_t> PropPrice(PropsType props) {
    switch (props) {
        case PropsType::hint:
        case PropsType::backstep:
        case PropsType::refresh:
            return 50 * (static_cast<int32_t>(props) + 1);
    }
    return std::nullopt;
}
