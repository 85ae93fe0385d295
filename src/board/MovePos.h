#pragma once
// One entry of the move history: a tile the player tapped into the box. The tile may be
// merged away later; the reference then reads as gone and backstep skips the entry.
#include <cstdint>

#include "board/TileInfo.h"
#include "platform/core/Object.h"

class MovePos {
public:
    int32_t movestep = 0;
    platform::Ref<TileInfo> targetTile;
    platform::Vector3 startPos;  // the slot the tap sent the tile to
    platform::Vector3 endPos;    // the board position it left
};
