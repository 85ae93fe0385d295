#pragma once
// What a prop costs in coins: 50 for a hint, 100 for a backstep, 150 for a refresh.
#include <cstdint>

#include "board/PropsType.h"

// A value outside the three props (a bad shop entry) costs nothing and buys nothing of its
// own; the caller decides what it hands out.
inline int32_t PropPrice(PropsType props) {
    switch (props) {
        case PropsType::hint:
        case PropsType::backstep:
        case PropsType::refresh:
            return 50 * (static_cast<int32_t>(props) + 1);
    }
    return 0;
}
