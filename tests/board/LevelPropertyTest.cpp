// Every authored layout at a spread of levels: each face a multiple of three, the play-out
// order clears the board through the real taps never holding more than three tiles, and
// every generated tile stands inside the board area of the design screen.
#include <map>

#include "board/BoardFixture.h"
#include "platform/core/LogCapture.h"

namespace {
// The board area of the 720 x 1280 design in world units (100 px each): below the HUD,
// above the tile box.
constexpr float kLeft = -3.55f, kRight = 3.55f, kBottom = -3.92f, kTop = 4.3f;  // bottom: the tray's top edge
const std::vector<int> kLevels = {1, 45, 61, 130, 181, 241, 300, 301, 360};

class EveryLayout : public BoardFixture {
protected:
    std::vector<FirstFloorTilePos> all;
    void SetUp() override {
        BoardFixture::SetUp();
        all = logic->firstFloorTilePos.allFirstFloorTilePosList;
    }
    // A new game at a level with one record forced, as the start button would make it.
    void NewGameWith(const FirstFloorTilePos& record, int level) {
        logic->firstFloorTilePos.allFirstFloorTilePosList = {record};
        AppConst::PlayerCompleteLevel = level;
        logic->CreateNewGame();
    }
};
}  // namespace

TEST_F(EveryLayout, AuthoredDataIsThere) {
    ASSERT_GE(all.size(), 40u);
    ASSERT_GE(logic->tileSpriteConfig.tileSpriteGroups.size(), 5u);
}

TEST_F(EveryLayout, EveryLevelIsDealtInTriplesAndClearsInPlayOutOrder) {
    platform::LogCapture quiet;
    for (size_t r = 0; r < all.size(); ++r) {
        for (int level : kLevels) {
            SCOPED_TRACE("record Id " + std::to_string(all[r].Id) + " level " + std::to_string(level));
            NewGameWith(all[r], level);
            const size_t n = logic->tileList.size();
            ASSERT_GT(n, 0u);
            ASSERT_EQ(n % 3, 0u);
            std::map<std::string, int> perFace;
            for (TileInfo* t : logic->tileList) {
                ASSERT_NE(t->tileSprite, nullptr);
                ++perFace[PictureName(t->tileSprite)];
            }
            for (auto& [face, count] : perFace) EXPECT_EQ(count % 3, 0) << face;

            std::map<int32_t, TileInfo*> byId;
            for (TileInfo* t : logic->tileList) byId[t->tileID] = t;
            const std::vector<int32_t> order = logic->PlayOutOrder();
            ASSERT_EQ(order.size(), n);
            for (size_t k = 0; k < order.size(); ++k) {
                TileInfo* t = byId[order[k]];
                ASSERT_TRUE(logic->IsEligible(t)) << "tile " << order[k] << " not takeable at step " << k;
                logic->TakeTile(t);
                ASSERT_LE(logic->waitingToMergeTileList.size(), 3u);
                if (k % 3 == 2) {
                    Land();
                    ASSERT_TRUE(logic->waitingToMergeTileList.empty());
                }
            }
            EXPECT_TRUE(logic->tileList.empty());
        }
    }
}

TEST_F(EveryLayout, EveryGeneratedTileFitsTheBoardArea) {
    platform::LogCapture quiet;
    const platform::Vector2 tile = logic->TileSize();
    ASSERT_GE(tile.x * 100, 80.0f);  // large enough to tap on a phone
    for (const FirstFloorTilePos& record : all) {
        for (int floors = 2; floors <= 7; ++floors) {
            Generate(record, floors);
            for (TileInfo* t : logic->tileList) {
                const platform::Vector3 p = t->curPos;
                EXPECT_GE(p.x - tile.x / 2, kLeft - 1e-4f) << "record " << record.Id << " floors " << floors;
                EXPECT_LE(p.x + tile.x / 2, kRight + 1e-4f) << "record " << record.Id << " floors " << floors;
                EXPECT_GE(p.y - tile.y / 2, kBottom - 1e-4f) << "record " << record.Id << " floors " << floors;
                EXPECT_LE(p.y + tile.y / 2, kTop + 1e-4f) << "record " << record.Id << " floors " << floors;
            }
        }
    }
}

namespace {
// What a dealt level is: every tile's place, face and cover list, and the play-out order.
std::string Dealt(const GameLogic& logic) {
    std::string out;
    for (const TileInfo* t : logic.tileList) {
        out += std::to_string(t->tileID) + ":" + std::to_string(t->floor) + "," + std::to_string(t->tileMeshRow) + "," +
               std::to_string(t->tileMeshColumn) + "," + PictureName(t->tileSprite) + (t->isUperFloorPlacedTile ? "+" : "-");
        for (int32_t u : t->uperFloorTileList) out += " " + std::to_string(u);
        out += ";";
    }
    for (int32_t id : logic.PlayOutOrder()) out += " " + std::to_string(id);
    return out;
}
}  // namespace

// A new game lays the level out and deals it exactly as the rules read plainly do: the
// whole board looked through for every cell and tile, and the whole board again after
// every tile the play-out takes; the same random numbers give the same level.
TEST_F(EveryLayout, ANewGameIsTheLevelTheRulesReadPlainlyMake) {
    platform::LogCapture quiet;
    for (const FirstFloorTilePos& record : all) {
        for (int level : {61, 300, 1000}) {
            SCOPED_TRACE("record Id " + std::to_string(record.Id) + " level " + std::to_string(level));
            platform::Random::Seed(7 + static_cast<uint64_t>(level));
            NewGameWith(record, level);
            const std::string made = Dealt(*logic);

            platform::Random::Seed(7 + static_cast<uint64_t>(level));
            (void)platform::Random::Range(0, 1);  // the draw of the record
            Generate(record, (level - 1) / 60 + 2);
            logic->RandomTileSpriteList(level);
            ASSERT_EQ(logic->tileSpriteList.size(), logic->tileList.size());
            logic->UpdateTileWithNoUperList(nullptr);
            std::vector<int32_t> order;
            for (const Picture face : logic->tileSpriteList) {
                auto pick = AppConst::GetRandom(logic->tileWithNoUperList, 1);
                ASSERT_TRUE(pick && !pick->empty());
                TileInfo* t = (*pick)[0];
                t->tileSprite = face;
                order.push_back(t->tileID);
                std::erase(logic->tileWithNoUperList, t);
                logic->UpdateTileWithNoUperList(t);
            }
            logic->RecoverTotalTilePlaceInfo();
            std::string plain = Dealt(*logic);
            plain.erase(plain.rfind(';') + 1);
            for (int32_t id : order) plain += " " + std::to_string(id);
            EXPECT_EQ(made, plain);
        }
    }
}
