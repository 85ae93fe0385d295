// The survey's two player models: the casual player's choice on hand-made sights, and both
// models playing a small fixed board in the real game scene, where the result is known.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <random>
#include <string>
#include <vector>

#include "autoplay/CasualStrategy.h"
#include "autoplay/DifficultySurvey.h"
#include "autoplay/SurveyPlayer.h"
#include "autoplay/SurveyReport.h"
#include "board/GameLogic.h"
#include "daily/DailyDate.h"
#include "daily/DailyRules.h"
#include "persistence/AppConst.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Scene.h"
#include "platform/TempFolder.h"
#include "platform/data/Files.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

Sight SightOf(const std::vector<std::string>& board, const std::vector<std::string>& box) {
    Sight s;
    for (const std::string& face : board) s.board.push_back(SeenTile{face});
    s.box = box;
    return s;
}

TEST(CasualStrategy, FinishesATripleWhenTheBoxHoldsTwoOfAFaceInSight) {
    struct Case {
        const char* name;
        std::vector<std::string> board, box;
        int expected;  // -1: any tile
    } cases[] = {
        {"pair in the box", {"B", "C", "A", "A"}, {"A", "A", "B"}, 2},
        {"the pair's face is not in sight", {"B", "C", "D"}, {"A", "A"}, -1},
        {"a full triple only waits to merge", {"B", "A"}, {"A", "A", "A"}, -1},
        {"one of a face is no pair", {"C", "A"}, {"A", "B"}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937_64 random(7);
        const PlayerMove move = CasualStrategy::Decide(SightOf(c.board, c.box), random);
        ASSERT_EQ(move.kind, PlayerMove::Kind::Pick);
        if (c.expected >= 0) EXPECT_EQ(move.tile, c.expected);
        else EXPECT_TRUE(move.tile >= 0 && move.tile < static_cast<int>(c.board.size()));
    }
}

TEST(CasualStrategy, OtherwiseEveryUncoveredTileIsAsLikely) {
    std::mt19937_64 random(3);
    const Sight sight = SightOf({"A", "B", "C", "D"}, {"E"});
    std::map<int, int> picks;
    for (int i = 0; i < 4000; ++i) ++picks[CasualStrategy::Decide(sight, random).tile];
    ASSERT_EQ(picks.size(), 4u);
    for (const auto& [tile, n] : picks) EXPECT_NEAR(n, 1000, 120) << "tile " << tile;
    EXPECT_EQ(CasualStrategy::Decide(SightOf({}, {}), random).kind, PlayerMove::Kind::Wait);
}

// The real game scene with one layout: 30 tiles on one floor, every one uncovered, so
// every face of the deal is in sight from the first look.
class SurveyOnAFlatBoard : public ::testing::Test {
protected:
    tilestack_test::TempFolder data{"survey"};  // the game saves what it plays
    platform::HeadlessBackend backend;
    platform::Engine engine{backend, platform::EngineOptions{TILESTACK_SOURCE_ASSETS, data.Path()}};
    platform::LogCapture quiet;

    void SetUp() override {
        AppConst::ResetToDefaults();
        ASSERT_TRUE(engine.scenes().LoadSceneNow("Game"));
        ASSERT_TRUE(SurveyPlayer::Prepare(engine));
        FirstFloorTilePos flat;
        flat.isSpecial = true;  // no floors above the first
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 6; ++j) flat.firstFloorTileList.push_back(ArrayInfo{5 + 2 * i, 4 + 2 * j});
        GameLogic::Instance()->firstFloorTilePos.allFirstFloorTilePosList = {flat};
    }
    void TearDown() override { AppConst::Clear(); }
};

TEST_F(SurveyOnAFlatBoard, TheCarefulPlayerClearsEveryFaceInSightWithThreeStars) {
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        // Level 57: ten faces, three tiles each; a careful player takes them triple by triple.
        const SurveyLevel l = SurveyPlayer::Play(engine, SurveyModel::Careful, 57, seed);
        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_TRUE(l.finished);
        EXPECT_EQ(l.tiles, 30);
        EXPECT_EQ(l.uncovered, 30);
        EXPECT_TRUE(l.won);
        EXPECT_EQ(l.stars, 3);
        EXPECT_EQ(SurveyReport::FacesOf(l.level), 10);
    }
}

TEST_F(SurveyOnAFlatBoard, TheCasualPlayerCannotFailThreeFacesButOftenFailsTen) {
    int wonTen = 0;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        // Three faces: seven slots never hold tiles without three of one face among them.
        const SurveyLevel three = SurveyPlayer::Play(engine, SurveyModel::Casual, 1, seed);
        EXPECT_TRUE(three.finished && three.won) << "seed " << seed;
        const SurveyLevel ten = SurveyPlayer::Play(engine, SurveyModel::Casual, 57, seed);
        EXPECT_TRUE(ten.finished) << "seed " << seed;
        wonTen += ten.won ? 1 : 0;
    }
    // Ten faces of three tiles taken at random: the box often fills with singles, where the
    // careful player above clears the same boards every time.
    EXPECT_LE(wonTen, 5);
}

TEST(SurveyReport, CountsWinsAndStarsPerBlockAndFaceCount) {
    SurveyReport report;
    report.Add({SurveyModel::Casual, 57, 0, 30, 10, true, 3});
    report.Add({SurveyModel::Casual, 58, 0, 36, 8, true, 2});
    report.Add({SurveyModel::Casual, 60, 0, 33, 9, false, 0});
    report.Add({SurveyModel::Careful, 57, 0, 30, 10, true, 3});
    report.Add({SurveyModel::Casual, 117, 0, 60, 12, true, 3});  // block 2
    const SurveyReport::Cell c = report.Figures(SurveyModel::Casual, 1, 10);
    EXPECT_EQ(c.played, 3);
    EXPECT_EQ(c.won, 2);
    EXPECT_EQ(c.stars[3], 1);
    EXPECT_EQ(c.stars[2], 1);
    EXPECT_EQ(c.tiles, 99);
    EXPECT_EQ(c.uncovered, 27);
    EXPECT_NE(report.Table().find("| casual | 1 | 10 | 3 | 66.7 | 50.0 | 50.0 | 0.0 | 33.0 | 9.0 |"), std::string::npos)
        << report.Table();
    EXPECT_NE(report.Csv().find("casual,117,2,10,0,60,12,1,3\n"), std::string::npos) << report.Csv();
}

// The survey's daily run: each day's board opened from the home page's DAILY button,
// proven, played by the careful player to its result; one CSV line a day, by the rules.
TEST(DailySurvey, PlaysEachDaysProvenBoardToItsResultAndReportsIt) {
    tilestack_test::TempFolder folder{"daily-survey"};
    platform::LogCapture quiet;
    DifficultySurvey::Options o;
    o.assets = TILESTACK_SOURCE_ASSETS;
    o.csv = folder.Path() / "survey.csv";
    o.dailyDays = 3;
    o.firstDay = daily::DailyDate::Parse("2027-06-30")->DayNumber();
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    o.out = out;
    EXPECT_EQ(DifficultySurvey::Run(o), 0);
    std::rewind(out);
    char buffer[512] = {};
    const std::string said(buffer, std::fread(buffer, 1, sizeof buffer - 1, out));
    std::fclose(out);
    EXPECT_NE(said.find("daily boards from 2027-06-30: 3 of 3 proven by the solver"), std::string::npos) << said;
    EXPECT_NE(said.find("careful player without props: "), std::string::npos) << said;

    std::istringstream csv(platform::Files::ReadAll(o.csv));
    std::string line;
    std::getline(csv, line);
    EXPECT_EQ(line, "day,seed,layout,floors,faces,tiles,uncovered,solver_states,won,seconds_left");
    std::vector<std::string> days;
    while (std::getline(csv, line)) {
        std::istringstream row(line);
        std::string day;
        int seed = 0, layout = 0, floors = 0, faces = 0, tiles = 0, uncovered = 0, states = 0, won = 0, left = 0;
        char c = 0;
        std::getline(row, day, ',');
        row >> seed >> c >> layout >> c >> floors >> c >> faces >> c >> tiles >> c >> uncovered >> c >> states >> c >> won >> c >> left;
        ASSERT_TRUE(row) << line;
        days.push_back(day);
        EXPECT_GE(floors, daily::DailyRules::kFewestFloorsReached) << line;
        EXPECT_GE(faces, daily::DailyRules::kFewestFaces) << line;
        EXPECT_LE(faces, daily::DailyRules::kMostFaces) << line;
        EXPECT_EQ(tiles % 3, 0) << line;
        EXPECT_GT(uncovered, 0) << line;
        EXPECT_LE(static_cast<uint64_t>(states), daily::DailyRules::kSolverStates) << line;
        EXPECT_TRUE(won == 0 || won == 1) << line;
        EXPECT_TRUE(left >= 0 && left <= daily::DailyRules::kCountdownSeconds) << line;
        if (won) {
            EXPECT_GT(left, 0) << "a win is before the time is up: " << line;
        }
    }
    EXPECT_EQ(days, (std::vector<std::string>{"2027-06-30", "2027-07-01", "2027-07-02"}));
}

}  // namespace
