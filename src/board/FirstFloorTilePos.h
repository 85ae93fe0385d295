#pragma once
// One authored layout: the cells of floor 1 and either a rule for the floors above or, for
// a special layout, the authored cells of floors 2 to 4.
#include <cstdint>
#include <vector>

#include "board/ArrayInfo.h"
#include "board/CreateTileType.h"

class FirstFloorTilePos {
public:
    int32_t Id = 0;       // authoring label
    bool isSpecial = false;
    int32_t floor = 0;    // authoring label
    CreateTileType createTileType = CreateTileType::fourPointInCorner;
    std::vector<ArrayInfo> firstFloorTileList;
    std::vector<ArrayInfo> secondFloorTileList;
    std::vector<ArrayInfo> thirdFloorTileList;
    std::vector<ArrayInfo> fourthFloorTileList;

    template <class V>
    void Reflect(V& v) {
        v("Id", Id);
        v("isSpecial", isSpecial);
        v("floor", floor);
        v("createTileType", createTileType);
        v("firstFloorTileList", firstFloorTileList);
        v("secondFloorTileList", secondFloorTileList);
        v("thirdFloorTileList", thirdFloorTileList);
        v("fourthFloorTileList", fourthFloorTileList);
    }
};

// The layout data asset: every new level draws one record at random.
class FirstFloorTilePosConfig {
public:
    std::vector<FirstFloorTilePos> allFirstFloorTilePosList;

    template <class V>
    void Reflect(V& v) {
        v("allFirstFloorTilePosList", allFirstFloorTilePosList);
    }
};
