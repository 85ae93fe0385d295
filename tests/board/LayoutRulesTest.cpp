// What every authored layout must give a player at every floor count the campaign reaches,
// built by the game's own generation: a board worth playing at two floors, a choice of
// tiles at the start, and no tile that shows its face from under a tile two floors up.
#include <map>
#include <set>

#include "board/BoardFixture.h"
#include "platform/core/LogCapture.h"

namespace {

constexpr int kFewestTilesAtTwoFloors = 30;  // at ten faces, one triple of each at least
constexpr int kFewestUncoveredAtStart = 6;

bool Near(const TileInfo& a, const TileInfo& b) {
    return std::abs(a.tileMeshRow - b.tileMeshRow) <= 1 && std::abs(a.tileMeshColumn - b.tileMeshColumn) <= 1;
}

// Tiles that stay on the board while `high` does: everything under it in the cover order.
std::set<int32_t> Beneath(const TileInfo& high, const std::map<int32_t, std::vector<const TileInfo*>>& coveredBy) {
    std::set<int32_t> seen;
    std::vector<int32_t> todo{high.tileID};
    while (!todo.empty()) {
        const int32_t id = todo.back();
        todo.pop_back();
        const auto it = coveredBy.find(id);
        if (it == coveredBy.end()) continue;
        for (const TileInfo* low : it->second)
            if (seen.insert(low->tileID).second) todo.push_back(low->tileID);
    }
    return seen;
}

class LayoutRules : public BoardFixture {
protected:
    // The tiles each tile covers, by the upper tile's ID, as generation recorded them.
    std::map<int32_t, std::vector<const TileInfo*>> CoverMap() const {
        std::map<int32_t, std::vector<const TileInfo*>> map;
        for (const TileInfo* t : logic->tileList)
            for (int32_t upper : t->uperFloorTileList) map[upper].push_back(t);
        return map;
    }
    // Pairs (lower, upper) two or more floors apart, within one cell, where the lower tile
    // is not held under the upper one: it could show its face from under the upper's edge.
    std::vector<std::pair<const TileInfo*, const TileInfo*>> HalfHidden() const {
        const auto coveredBy = CoverMap();
        std::vector<std::pair<const TileInfo*, const TileInfo*>> found;
        for (const TileInfo* high : logic->tileList) {
            std::set<int32_t> beneath;
            bool looked = false;
            for (const TileInfo* low : logic->tileList) {
                if (high->floor < low->floor + 2 || !Near(*low, *high)) continue;
                if (!looked) beneath = Beneath(*high, coveredBy), looked = true;
                if (!beneath.count(low->tileID)) found.push_back({low, high});
            }
        }
        return found;
    }
    int Uncovered() const {
        int n = 0;
        for (const TileInfo* t : logic->tileList) n += t->isUperFloorPlacedTile ? 0 : 1;
        return n;
    }
};

TEST_F(LayoutRules, EveryRecordAtEveryFloorCountGivesAFairBoard) {
    platform::LogCapture quiet;
    const std::vector<FirstFloorTilePos> all = logic->firstFloorTilePos.allFirstFloorTilePosList;
    ASSERT_FALSE(all.empty());
    for (const FirstFloorTilePos& record : all) {
        for (int floors = 2; floors <= 7; ++floors) {
            SCOPED_TRACE("record Id " + std::to_string(record.Id) + " floors " + std::to_string(floors));
            Generate(record, floors);
            if (floors == 2) {
                EXPECT_GE(static_cast<int>(logic->tileList.size()), kFewestTilesAtTwoFloors);
            }
            EXPECT_GE(Uncovered(), kFewestUncoveredAtStart);
            for (const auto& [low, high] : HalfHidden())
                ADD_FAILURE() << "floor " << low->floor << " (" << low->tileMeshRow << ", " << low->tileMeshColumn
                              << ") lies half under floor " << high->floor << " (" << high->tileMeshRow << ", "
                              << high->tileMeshColumn << ")";
        }
    }
}

// The check itself, on boards that show each fault: a balancing tile two floors above a
// tile it does not rest on, and the same tile once a tile between them holds the lower one.
TEST_F(LayoutRules, ATileTwoFloorsUpMustRestOnWhatItHalfCovers) {
    platform::LogCapture quiet;
    // Floor 1 of two touching tiles, floor 2 on the left one only, floor 3 over the gap:
    // the right floor-1 tile stays uncovered under floor 3's half.
    logic->InitGameData();
    logic->SetUperFloorTileList(logic->InitTile(1, 10, 8));
    logic->SetUperFloorTileList(logic->InitTile(1, 10, 10));
    logic->SetUperFloorTileList(logic->InitTile(2, 10, 7));
    logic->SetUperFloorTileList(logic->InitTile(3, 10, 9));
    const auto found = HalfHidden();
    ASSERT_EQ(found.size(), 2u);  // both floor-1 tiles: the floor-2 tile is out of floor 3's reach
    EXPECT_EQ(found[0].first->tileMeshColumn, 8);
    EXPECT_EQ(found[1].first->tileMeshColumn, 10);
    EXPECT_FALSE(found[1].first->isUperFloorPlacedTile);

    // A floor-2 tile over both, under the floor-3 tile, holds them down.
    logic->InitGameData();
    logic->SetUperFloorTileList(logic->InitTile(1, 10, 8));
    logic->SetUperFloorTileList(logic->InitTile(1, 10, 10));
    logic->SetUperFloorTileList(logic->InitTile(2, 10, 9));
    logic->SetUperFloorTileList(logic->InitTile(3, 10, 9));
    EXPECT_TRUE(HalfHidden().empty());
}

}  // namespace
