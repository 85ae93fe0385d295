#pragma once
// How a generated layout builds its upper floors from the floor below (see LayoutGeneration).
#include <cstdint>

enum class CreateTileType : int32_t {
    fourPointInCorner = 0,
    fourPointForAny = 1,
    ThreePointInCorner = 2,
    ThreePointForAny = 3,
    TwoPointInCorner = 4,
    TwoPointForAny = 5,
};
