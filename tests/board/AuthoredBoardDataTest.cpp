// The layout records and face groups are authored by hand (tools/layouts.py, tools/faces.py);
// these checks hold the rules the game relies on without running generation.
#include <gtest/gtest.h>
#include <simdjson.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/pictures/PictureBook.h"

namespace {

namespace fs = std::filesystem;
const fs::path kAssets = fs::path(TILESTACK_SOURCE_ASSETS);
// Cell indices start at zero, so a valid i runs from 0 to 20 and a valid j from 0 to 18.
constexpr int kMeshRows = 21;
constexpr int kMeshColumns = 19;
const char* const kFloorLists[] = {"firstFloorTileList", "secondFloorTileList", "thirdFloorTileList", "fourthFloorTileList"};

class AuthoredBoardData : public ::testing::Test {
protected:
    // The returned element points into memory owned by parser_, and the next parse with that
    // parser invalidates it, so finish with one file before loading another. A failed parse is
    // reported with EXPECT, because ASSERT cannot be used in a function that returns a value.
    simdjson::dom::element Load(const char* file) {
        simdjson::dom::element root;
        auto error = parser_.load((kAssets / "data" / file).string()).get(root);
        EXPECT_FALSE(error) << file << ": " << simdjson::error_message(error);
        return root;
    }
    simdjson::dom::parser parser_;
};

// The get calls return an error code, so ASSERT_FALSE passes when the field exists and has the
// right type; a missing key travels down the chain and fails here as well.
TEST_F(AuthoredBoardData, LayoutRecordsAreEnoughVariedAndInsideTheMesh) {
    simdjson::dom::array records;
    ASSERT_FALSE(Load("FirstFloorTilePosConfig.json")["allFirstFloorTilePosList"].get_array().get(records));
    std::set<int64_t> types;
    int specials = 0, index = 0;
    for (simdjson::dom::element record : records) {
        SCOPED_TRACE("record " + std::to_string(index++));
        int64_t type = -1;
        bool special = false;
        ASSERT_FALSE(record["createTileType"].get_int64().get(type));
        ASSERT_FALSE(record["isSpecial"].get_bool().get(special));
        int64_t id = 0, floorLabel = 0;
        EXPECT_FALSE(record["Id"].get_int64().get(id));
        EXPECT_FALSE(record["floor"].get_int64().get(floorLabel));
        EXPECT_TRUE(type >= 0 && type <= 5) << type;
        // Special records have their type range-checked but do not count towards the six types, so
        // 0 to 5 must each appear on an ordinary record.
        if (special) ++specials; else types.insert(type);
        for (int floor = 0; floor < 4; ++floor) {
            simdjson::dom::array cells;
            ASSERT_FALSE(record[kFloorLists[floor]].get_array().get(cells)) << kFloorLists[floor];
            // The four lists must be present in any record. An ordinary one may leave the second
            // to fourth empty, while a special one needs cells on all four floors.
            if (floor == 0 || special) {
                EXPECT_GT(cells.size(), 0u) << kFloorLists[floor];
            }
            for (simdjson::dom::element cell : cells) {
                // Starting at -1, outside the mesh, keeps an unread index from passing as a valid
                // cell.
                int64_t i = -1, j = -1;
                ASSERT_FALSE(cell["i"].get_int64().get(i));
                ASSERT_FALSE(cell["j"].get_int64().get(j));
                EXPECT_TRUE(i >= 0 && i < kMeshRows && j >= 0 && j < kMeshColumns) << "(" << i << ", " << j << ")";
            }
        }
    }
    EXPECT_GE(records.size(), 40u);
    EXPECT_EQ(types, (std::set<int64_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_GE(specials, 6);
}

TEST_F(AuthoredBoardData, FaceGroupsAreLargeUniqueAndHavePictures) {
    platform::PictureBook book;
    std::string error;
    ASSERT_TRUE(book.LoadFile(kAssets / "pictures" / "faces.json", &error)) << error;
    simdjson::dom::array groups;
    ASSERT_FALSE(Load("TileSpriteConfig.json")["tileSpriteGroups"].get_array().get(groups));
    EXPECT_GE(groups.size(), 6u);  // 60 levels a group, up to level 360
    // Shared by the whole loop over the groups, so a name repeated inside one group fails just
    // like a name used in two.
    std::set<std::string> seen;
    for (simdjson::dom::element group : groups) {
        simdjson::dom::array names;
        ASSERT_FALSE(group["tileSprite"].get_array().get(names));
        // Level 57 deals ten different faces from a single group, so twelve names leave two to
        // spare.
        EXPECT_GE(names.size(), 12u);
        for (simdjson::dom::element value : names) {
            std::string_view name;
            ASSERT_FALSE(value.get_string().get(name));
            EXPECT_TRUE(seen.insert(std::string(name)).second) << name << " is in two groups";
            EXPECT_TRUE(book.Has(std::string(name))) << name << " has no picture recipe";
        }
    }
}

}  // namespace
