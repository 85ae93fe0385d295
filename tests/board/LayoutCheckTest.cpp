// The layout checks as the layout editor asks them of a whole record: every authored record
// passes, and a record that breaks a rule is refused with the reason a designer can act on.
#include <gmock/gmock.h>

#include "board/BoardFixture.h"
#include "board/LayoutCheck.h"
#include "platform/core/LogCapture.h"

namespace {

// Floor 1 as a lattice of touching tiles: rows r0, r0+2, ... and columns c0, c0+2, ...
std::vector<ArrayInfo> Lattice(int r0, int rows, int c0, int columns) {
    std::vector<ArrayInfo> cells;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) cells.emplace_back(r0 + 2 * r, c0 + 2 * c);
    return cells;
}

class LayoutCheckTest : public BoardFixture {};

TEST_F(LayoutCheckTest, EveryAuthoredRecordPasses) {
    for (const FirstFloorTilePos& record : logic->firstFloorTilePos.allFirstFloorTilePosList)
        EXPECT_EQ(LayoutCheck::Problem(*logic, record), "") << "record Id " << record.Id;
}

struct Broken {
    const char* what;
    FirstFloorTilePos record;
    const char* reason;  // the start of the message
};

FirstFloorTilePos Generated(CreateTileType type, std::vector<ArrayInfo> first) {
    FirstFloorTilePos r;
    r.createTileType = type;
    r.firstFloorTileList = std::move(first);
    return r;
}

FirstFloorTilePos Special(std::vector<ArrayInfo> first, std::vector<ArrayInfo> second, std::vector<ArrayInfo> third) {
    FirstFloorTilePos r;
    r.isSpecial = true;
    r.firstFloorTileList = std::move(first);
    r.secondFloorTileList = std::move(second);
    r.thirdFloorTileList = std::move(third);
    return r;
}

TEST_F(LayoutCheckTest, ABrokenRecordIsRefusedWithItsReason) {
    // A fair record to break: the first authored one.
    const FirstFloorTilePos base = logic->firstFloorTilePos.allFirstFloorTilePosList.at(0);
    ASSERT_EQ(LayoutCheck::Problem(*logic, base), "");
    const auto with = [&](std::vector<ArrayInfo> first, CreateTileType type) {
        FirstFloorTilePos r = base;
        r.firstFloorTileList = std::move(first);
        r.createTileType = type;
        return r;
    };
    const std::vector<ArrayInfo>& cells = base.firstFloorTileList;
    std::vector<ArrayInfo> twice = cells, offMesh = cells, offBoard = cells;
    twice.push_back(cells[3]);
    offMesh.emplace_back(21, 4);
    offBoard.emplace_back(1, 9);  // on the mesh, under the HUD
    const std::string twiceReason = "floor 1 (" + std::to_string(cells[3].i) + ", " + std::to_string(cells[3].j) + ") is listed twice";
    // 7 x 7 touching tiles in rows 4-16, columns 3-15, and one tile two floors up over a
    // floor 2 left empty.
    const FirstFloorTilePos hidden = Special(Lattice(4, 7, 3, 7), {}, {{5, 4}});
    const std::vector<Broken> cases = {
        {"no first floor", with({}, base.createTileType), "the first floor has no tile"},
        {"a cell twice", with(twice, base.createTileType), twiceReason.c_str()},
        {"off the mesh", with(offMesh, base.createTileType), "floor 1 (21, 4) lies outside the 21 x 19 tile mesh"},
        {"under the HUD", with(offBoard, base.createTileType), "2 floors: floor 1 (1, 9) lies outside the board area"},
        {"too small", Generated(CreateTileType::fourPointInCorner, Lattice(8, 2, 7, 2)), "2 floors: 6 tiles, want at least 30"},
        {"half hidden", hidden, "3 floors: floor 1 (4, 3) lies half under floor 3 (5, 4)"},
        {"no rule", with(cells, static_cast<CreateTileType>(9)), "rule 9 is not one of the six rules"},
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LayoutCheck::Problem(*logic, c.record), c.reason);
    }
}

}  // namespace
