/*
 * A plain tile record whose Reflect hands a visitor each field's name with a mutable reference, so
 * one list can serve both reading values out and filling them in.
 */
#pragma once
// The saved form of one tile, field for field, with the face stored as its picture's name.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

class TileInfoToSave {
public:
    int32_t tileID = 0;
    std::string tileSpriteName;
    int32_t floor = 0;
    int32_t tileMeshRow = 0;
    int32_t tileMeshColumn = 0;
    platform::Vector3 curPos;
    platform::Vector3 prePos;
    bool isUperFloorPlacedTile = false;
    bool isAddToTileWithNoUperList = false;
    std::vector<int32_t> uperFloorTileList;

    // The names are separate strings, so renaming a member does not change what the visitor sees;
    // a new field stays unvisited until it is listed here.
    template <class V>
    void Reflect(V& v) {
        v("tileID", tileID);
        v("tileSpriteName", tileSpriteName);
        v("floor", floor);
        v("tileMeshRow", tileMeshRow);
        v("tileMeshColumn", tileMeshColumn);
        v("curPos", curPos);
        v("prePos", prePos);
        v("isUperFloorPlacedTile", isUperFloorPlacedTile);
        v("isAddToTileWithNoUperList", isAddToTileWithNoUperList);
        v("uperFloorTileList", uperFloorTileList);
    }
};
