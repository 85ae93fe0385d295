// Faces per level, the triple deal, restoring the cover state, draw orders and the random
// helpers.
#include <algorithm>
#include <map>
#include <set>

#include "board/BoardFixture.h"
#include "board/IListExtensions.h"
#include "platform/core/LogCapture.h"
#include "platform/pictures/SpriteRenderer.h"

// Counted on the dealt tiles of a new game, not on what the log says K is: the level's
// block of sixty decides how many faces there are and which group they come from.
TEST_F(BoardFixture, NewGamesDealTheFacesOfTheirLevelWithinItsBlockOfSixty) {
    // The group is a zero-based index: levels up to 60 use group 0, and level 61 moves on to group
    // 1.
    struct Case {
        int level, faces, group;
    };
    // This must be a copy, because the loop below overwrites the list it is taken from.
    const std::vector<FirstFloorTilePos> records = logic->firstFloorTilePos.allFirstFloorTilePosList;
    ASSERT_GE(logic->tileSpriteConfig.tileSpriteGroups.size(), 2u);
    platform::LogCapture quiet;
    // The levels sit on both sides of a step: 8 and 9 go from three faces to four, 56 and 57 from
    // nine to ten, and 60 and 61 from ten back to three with the next group.
    for (const Case& c : {Case{8, 3, 0}, Case{9, 4, 0}, Case{56, 9, 0}, Case{57, 10, 0}, Case{60, 10, 0}, Case{61, 3, 1}}) {
        const std::vector<std::string>& group = logic->tileSpriteConfig.tileSpriteGroups[c.group].tileSprite;
        int dealt = 0;
        for (const FirstFloorTilePos& record : records) {
            // With a single record to choose from, the new game has to use this layout, so the
            // authored layouts are tried one by one instead of at random.
            logic->firstFloorTilePos.allFirstFloorTilePosList = {record};
            AppConst::PlayerCompleteLevel = c.level;
            logic->CreateNewGame();
            // Fewer triples than faces leaves some faces out: only a board with a triple for
            // each face shows the count.
            if (logic->tileList.size() < 3u * static_cast<size_t>(c.faces)) continue;
            ++dealt;
            std::set<std::string> faces;
            for (TileInfo* t : logic->tileList) {
                ASSERT_NE(t->tileSprite, nullptr);
                faces.insert(PictureName(t->tileSprite));
            }
            EXPECT_EQ(faces.size(), static_cast<size_t>(c.faces)) << "level " << c.level << " record " << record.Id;
            for (const std::string& face : faces)
                EXPECT_NE(std::find(group.begin(), group.end(), face), group.end())
                    << "level " << c.level << " dealt " << face << " from outside group " << c.group;
        }
        // Without this check a level whose layouts were all skipped as too small would pass with
        // nothing tested.
        EXPECT_GT(dealt, 0) << "no authored layout has room for the faces of level " << c.level;
    }
}

// The capture starts after the layout is generated, so the line has to come from
// RandomTileSpriteList itself. It gives the number of picture kinds to take, ten for level 57.
TEST_F(BoardFixture, TheFaceCountIsLoggedBeforeTheFacesArePicked) {
    Generate(Record(CreateTileType::fourPointInCorner, {{5, 4}, {5, 6}, {7, 4}}), 2);
    platform::LogCapture log;
    logic->RandomTileSpriteList(57);
    EXPECT_TRUE(log.Has("需要取的图片种数:10"));
}

TEST_F(BoardFixture, TriplesGoToTheLastPickedFaceWhenTheyDoNotDivide) {
    // 36 tiles and 5 faces: four faces get 6 tiles each, the fifth gets 12.
    std::vector<ArrayInfo> cells;
    // Four rows of nine cells, two apart: k = 0 gives (3, 2) and k = 35 gives (9, 18), which is
    // the last column of the mesh.
    for (int k = 0; k < 36; ++k) cells.push_back({3 + (k / 9) * 2, 2 + (k % 9) * 2});
    Generate(Record(CreateTileType::fourPointInCorner, cells), 1);
    ASSERT_EQ(logic->tileList.size(), 36u);
    // 36 tiles make 12 triples. Five faces get 12 / 5 = 2 triples each, and the 2 left over go to
    // one face, which ends with 4 triples or 12 tiles. The sizes are sorted before comparing, so
    // the test does not depend on which face that is.
    logic->RandomTileSpriteList(17);  // K = 5
    std::map<std::string, int> count;
    for (Picture p : logic->tileSpriteList) ++count[PictureName(p)];
    std::vector<int> sizes;
    for (auto& [name, n] : count) sizes.push_back(n);
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<int>{6, 6, 6, 6, 12}));
    // The list still holds its triples side by side at this stage: entries 0 to 2 share a face,
    // then 3 to 5, and so on.
    for (size_t k = 0; k < 36; k += 3) {
        EXPECT_EQ(logic->tileSpriteList[k], logic->tileSpriteList[k + 1]);
        EXPECT_EQ(logic->tileSpriteList[k], logic->tileSpriteList[k + 2]);
    }
}

TEST_F(BoardFixture, AGroupTooSmallForTheLevelFailsWithTheThreeErrors) {
    // Level 57 needs ten faces from group 0, so nine names are exactly one too few.
    logic->tileSpriteConfig.tileSpriteGroups[0].tileSprite.resize(9);
    Generate(Record(CreateTileType::fourPointInCorner, {{5, 4}, {5, 6}, {7, 4}}), 2);
    platform::LogCapture log;
    logic->playerLevel = 57;
    logic->InitTileImage();
    EXPECT_TRUE(log.HasError("count is larger than list.count"));
    EXPECT_TRUE(log.HasError("Pick tile sprite failed!"));
    EXPECT_TRUE(log.HasError("tileSpriteList cant match tileList!"));
    // A failed pick must leave the tiles without a picture rather than deal part of the board.
    for (TileInfo* t : logic->tileList) EXPECT_EQ(t->tileSprite, nullptr);
}

TEST_F(BoardFixture, DealingRestoresTheCoverStateAndShowsOnlyUncoveredFaces) {
    logic->playerLevel = 1;
    Generate(Record(CreateTileType::TwoPointForAny, {{5, 4}, {5, 6}, {7, 4}, {7, 6}}), 2);
    // Taken before the deal, so that the lists of covering tiles can be compared with what
    // InitTileImage leaves behind.
    std::vector<std::vector<int32_t>> before;
    for (TileInfo* t : logic->tileList) before.push_back(t->uperFloorTileList);
    logic->InitTileImage();
    for (size_t k = 0; k < logic->tileList.size(); ++k) {
        TileInfo* t = logic->tileList[k];
        EXPECT_EQ(t->uperFloorTileList, before[k]);
        // The covered flag must agree with the list: set when something lies on the tile, clear
        // when the list is empty. The face object is the reverse, active just on uncovered tiles.
        EXPECT_EQ(t->isUperFloorPlacedTile, !before[k].empty());
        EXPECT_TRUE(t->isAddToTileWithNoUperList);
        EXPECT_NE(t->tileSprite, nullptr);
        EXPECT_EQ(t->tileSpriteObject->activeSelf(), before[k].empty());
    }
    // The deal's working list ends empty, although the flag checked above stays set on the tiles.
    EXPECT_TRUE(logic->tileWithNoUperList.empty());
    EXPECT_EQ(logic->PlayOutOrder().size(), logic->tileList.size());
}

TEST_F(BoardFixture, DrawOrdersRunOverTheBoardThenTheBox) {
    TileInfo* a = Place(1, 5, 5, "A");
    TileInfo* b = Place(1, 9, 9, "B");
    TileInfo* c = Place(1, 13, 13, "C");
    // Moves c from the board to the box. This relies on c being the tile placed last, so that it
    // is the one at the end of tileList.
    logic->tileList.pop_back();
    logic->waitingToMergeTileList.push_back(c);
    logic->InitTotalTileOrder();
    auto orders = [](TileInfo* t) {
        return std::vector<int>{t->BodyRenderer()->sortingOrder, t->BgRenderer()->sortingOrder, t->FaceRenderer()->sortingOrder};
    };
    // A tile takes three consecutive orders, for body, background and face, counting from 2. The
    // second board tile starts at 2 + 3 = 5, and the box tile carries on from the board at 8.
    EXPECT_EQ(orders(a), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(orders(b), (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(orders(c), (std::vector<int>{8, 9, 10}));
}

TEST(RandomSelection, GetRandomTakesDistinctPositionsOrNone) {
    platform::LogCapture log;
    platform::Random::Seed(7);
    const std::vector<int> list = {10, 20, 30, 40};
    EXPECT_FALSE(AppConst::GetRandom(std::vector<int>{1, 2}, 3).has_value());
    EXPECT_TRUE(log.HasError("count is larger than list.count"));
    // Asking for zero items is a success with an empty list, unlike asking for too many, which
    // gives no value and logs an error.
    EXPECT_TRUE(AppConst::GetRandom(list, 0)->empty());
    // Taking four of four must give back the whole list once sorted; a position picked twice would
    // show up as a repeated number and a missing one.
    std::vector<int> all = *AppConst::GetRandom(list, 4);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, list);
    EXPECT_EQ(list, (std::vector<int>{10, 20, 30, 40}));  // untouched
}

// Shuffle works in place, so the result is sorted in a copy and compared with the start: nothing
// may be lost or doubled. The new order itself is not checked.
TEST(RandomSelection, ShuffleKeepsElementsAndLeavesShortListsAlone) {
    platform::Random::Seed(3);
    std::vector<int> one = {5};
    IListExtensions::Shuffle(one);
    EXPECT_EQ(one, (std::vector<int>{5}));
    std::vector<int> many = {1, 2, 3, 4, 5, 6, 7, 8};
    IListExtensions::Shuffle(many);
    std::vector<int> sorted = many;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(RandomSelection, WeightedPickFollowsTheWeightsAndFailsOnEmpty) {
    platform::Random::Seed(11);
    const std::vector<int> items = {0, 1};
    IListExtensions::GetWeight<int> weight = [](const int& i) { return i == 0 ? 1.0f : 3.0f; };
    int ones = 0;
    // The comparison gives 0 or 1, which is added to the count. Weights 1 and 3 give item 1 a
    // share of 3 / 4, about 3000 of the 4000 picks, and the tolerance of 0.03 allows 120 either
    // way.
    for (int k = 0; k < 4000; ++k) ones += *IListExtensions::GetRandomCfgWeight(items, weight) == 1;
    EXPECT_NEAR(ones / 4000.0, 0.75, 0.03);
    EXPECT_FALSE(IListExtensions::GetRandomCfgWeight(std::vector<int>{}, weight).has_value());
}
