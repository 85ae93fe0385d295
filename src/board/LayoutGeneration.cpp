// Layout generation: floor 1 from the record's cells, the floors above from the record's
// rule or its authored lists, every new tile covering what it overlaps one floor down,
// then one or two tiles more so the count is a multiple of three.
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>

#include "board/GameLogic.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/data/TemplateStore.h"

namespace {
bool Near(const TileInfo& a, int32_t row, int32_t column) {
    return std::abs(a.tileMeshRow - row) <= 1 && std::abs(a.tileMeshColumn - column) <= 1;
}

// `label` followed by `value` in `line`, as label + std::to_string(value) would read.
std::string_view Labelled(std::string_view label, int32_t value, char (&line)[64]) {
    const size_t n = std::min(label.size(), sizeof line - 16);
    std::copy_n(label.data(), n, line);
    const auto end = std::to_chars(line + n, line + sizeof line, value).ptr;
    return {line, static_cast<size_t>(end - line)};
}
}  // namespace

TileInfo* GameLogic::InitTile(int32_t floor, int32_t row, int32_t column) {
    if (row < 0 || row >= tileMeshRow || column < 0 || column >= tileMeshColumn) {
        platform::Log::Error("layout cell (" + std::to_string(row) + ", " + std::to_string(column) +
                             ") lies outside the tile mesh; no tile placed");
        return nullptr;
    }
    if (!tilePrefab) {
        platform::Log::Error("no tile template; no tile placed");
        return nullptr;
    }
    const platform::Vector3 pos = tileMesh[row][column];
    platform::GameObject* go = platform::Engine::Current().templates().Instantiate(*tilePrefab, tileRoot, pos);
    TileInfo* tile = go ? go->GetComponent<TileInfo>() : nullptr;
    if (!tile) {
        if (go) platform::GameObject::Destroy(go);
        platform::Log::Error("the tile template has no TileInfo; no tile placed");
        return nullptr;
    }
    tile->isUperFloorPlacedTile = false;
    tile->isAddToTileWithNoUperList = false;
    tile->floor = floor;
    tile->tileMeshRow = row;
    tile->tileMeshColumn = column;
    tile->curPos = pos;
    tile->tileID = static_cast<int32_t>(tileList.size());
    tileList.push_back(tile);
    layoutCells_.Add(tile);
    return tile;
}

void GameLogic::SetUperFloorTileList(TileInfo* u) {
    if (!u) return;
    auto cover = [u](TileInfo* t) {
        if (t->floor != u->floor - 1 || !Near(*t, u->tileMeshRow, u->tileMeshColumn)) return;
        t->isUperFloorPlacedTile = true;
        t->HideFace();
        t->uperFloorTileList.push_back(u->tileID);
    };
    // While a level is laid out only the floor below is looked at, in the same order.
    if (layoutCells_.active()) {
        for (TileInfo* t : layoutCells_.OnFloor(u->floor - 1)) cover(t);
        return;
    }
    for (TileInfo* t : tileList) cover(t);
}

void GameLogic::CreateTiles(const std::vector<ArrayInfo>& tileRowColumnList, int32_t floor) {
    for (const ArrayInfo& cell : tileRowColumnList) SetUperFloorTileList(InitTile(floor, cell.i, cell.j));
}

void GameLogic::CreateTileByCornerPoints(int32_t f, int32_t i, int32_t j, int32_t n) {
    int32_t count = 0;
    if (layoutCells_.active()) {
        for (int32_t di : {-1, 1})
            for (int32_t dj : {-1, 1}) count += layoutCells_.Count(f - 1, i + di, j + dj);
    } else {
        for (const TileInfo* t : tileList)
            if (t->floor == f - 1 && (t->tileMeshColumn == j - 1 || t->tileMeshColumn == j + 1) &&
                (t->tileMeshRow == i - 1 || t->tileMeshRow == i + 1))
                ++count;
    }
    if (count >= n) SetUperFloorTileList(InitTile(f, i, j));
}

void GameLogic::CreateTileByAnyPoints(int32_t f, int32_t i, int32_t j, int32_t n) {
    int32_t count = 0;
    bool isCanCreate = true;
    if (layoutCells_.active()) {
        for (int32_t r = i - 1; r <= i + 1; ++r)
            for (int32_t c = j - 1; c <= j + 1; ++c) {
                count += layoutCells_.Count(f - 1, r, c);
                if (layoutCells_.Count(f, r, c) > 0) isCanCreate = false;
            }
    } else {
        for (const TileInfo* t : tileList) {
            if (!Near(*t, i, j)) continue;
            if (t->floor == f - 1) ++count;
            else if (t->floor == f) isCanCreate = false;
        }
    }
    // Said for every cell of every floor (thousands of lines on a tall level): made without
    // building a string each.
    char target[64], tiles[64];
    platform::Log::Infos({Labelled("targetPointsCount:", n, target), Labelled("tileCount:", count, tiles),
                          isCanCreate ? "isCanCreate:True" : "isCanCreate:False"});
    if (count >= n && isCanCreate) SetUperFloorTileList(InitTile(f, i, j));
}

void GameLogic::CreateOtherFloorTile(int32_t floors) {
    if (selectedFirstFloor.isSpecial) {
        platform::Log::Info("1");
        if (floors >= 2) {
            platform::Log::Info("2");
            platform::Log::Info("dfsdfd:" + std::to_string(selectedFirstFloor.secondFloorTileList.size()));
            CreateTiles(selectedFirstFloor.secondFloorTileList, 2);
        }
        if (floors >= 3) {
            platform::Log::Info("3");
            CreateTiles(selectedFirstFloor.thirdFloorTileList, 3);
        }
        if (floors >= 4) {
            platform::Log::Info("4");
            CreateTiles(selectedFirstFloor.fourthFloorTileList, 4);
        }
    } else {
        const auto type = static_cast<int32_t>(selectedFirstFloor.createTileType);
        // A floor can only stand on tiles of the floor below, so once one floor adds no
        // tile no higher floor can: a huge level number stops there instead of walking
        // millions of empty floors. A figure that settles into a shape that stands on
        // itself would grow forever, so the floors also stop at a height no board of the
        // campaign nears (level 1,860), where the board is already a tall stack of tiles.
        constexpr int32_t kHighestFloor = 32;
        for (int32_t f = 2; f <= std::min(floors, kHighestFloor); ++f) {
            const size_t before = tileList.size();
            for (int32_t i = 1; i <= tileMeshRow - 2; ++i)
                for (int32_t j = 1; j <= tileMeshColumn - 2; ++j) switch (type) {
                        case 0: CreateTileByCornerPoints(f, i, j, 4); break;
                        case 1: CreateTileByAnyPoints(f, i, j, 4); break;
                        case 2: CreateTileByCornerPoints(f, i, j, 3); break;
                        case 3: CreateTileByAnyPoints(f, i, j, 3); break;
                        case 4: CreateTileByCornerPoints(f, i, j, 2); break;
                        case 5: CreateTileByAnyPoints(f, i, j, 2); break;
                        default: platform::Log::Error("没有生成其他层！"); break;
                    }
            if (tileList.size() == before) break;
        }
    }
    SetTotalTile3Times();
    SaveTotalTilePlaceInfo();
}

void GameLogic::SetTotalTile3Times() {
    if (tileList.empty()) return;
    const size_t count = tileList.size();
    const int32_t top = tileList.back()->floor;
    if (count % 3 == 2) {
        SetUperFloorTileList(InitTile(top + 1, 10, 9));
    } else if (count % 3 == 1) {
        SetUperFloorTileList(InitTile(top + 1, 10, 8));
        SetUperFloorTileList(InitTile(top + 1, 10, 10));
    }
}
