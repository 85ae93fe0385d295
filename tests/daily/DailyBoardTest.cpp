// The daily board: the same for a date on every run and machine (three dates pinned by a
// hash of the printed record), built by the daily rules, and proven by the solver.
#include "daily/DailyBoard.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "board/BoardFixture.h"
#include "daily/DailyPrinter.h"
#include "daily/DailyRules.h"
#include "daily/DealtBoard.h"
#include "daily/TraySolver.h"
#include "platform/core/LogCapture.h"
#include "platform/data/Json.h"

namespace {
uint64_t Fnv1a(const std::string& text) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : text) h = (h ^ c) * 0x100000001b3ull;
    return h;
}
}  // namespace

struct PinnedDay {
    const char* date;
    uint64_t hash;
};

class DailyPinned : public ::testing::TestWithParam<PinnedDay> {};

TEST_P(DailyPinned, PrintsTheSameBoard) {
    platform::LogCapture quiet;
    std::string error;
    const std::string json = daily::DailyBoardJson(*daily::DailyDate::Parse(GetParam().date), TILESTACK_SOURCE_ASSETS, &error);
    ASSERT_FALSE(json.empty()) << error;
    EXPECT_EQ(Fnv1a(json), GetParam().hash) << GetParam().date << ": 0x" << std::hex << Fnv1a(json);
}

// A day's board is dealt from the authored layouts, so a change to those moves these pins;
// nothing else may.
INSTANTIATE_TEST_SUITE_P(Dates, DailyPinned, ::testing::Values(
    PinnedDay{"2026-12-24", 0x78ab606eb60e6936ull},
    PinnedDay{"2027-02-28", 0xfa9ae2a4bcb9c4c4ull},
    PinnedDay{"2028-02-29", 0xa400b8c912babe97ull}),
    [](const auto& info) {
        std::string name = info.param.date;
        for (char& c : name) if (c == '-') c = '_';
        return name;
    });

class DailyBoard : public BoardFixture {};

// A month of boards: each follows the daily rules and the solver's order clears it by the
// rules, and no campaign record is made.
TEST_F(DailyBoard, EveryBoardOfAMonthFollowsTheRulesAndIsProven) {
    platform::LogCapture quiet;
    const int64_t first = daily::DailyDate::Parse("2027-03-01")->DayNumber();
    std::set<std::string> boards;
    for (int64_t d = first; d < first + 31; ++d) {
        const daily::DailyDate date = daily::DailyDate::FromDayNumber(d);
        const daily::DailyDeal deal = daily::DealDailyBoard(*logic, date);
        ASSERT_TRUE(deal.dealt) << date.ToString() << ": " << deal.problem;
        std::map<std::string, int> faces;
        int32_t top = 0;
        for (const TileInfo* t : logic->tileList) {
            ++faces[PictureName(t->tileSprite)];
            top = std::max(top, t->floor);
        }
        EXPECT_GE(static_cast<int>(faces.size()), daily::DailyRules::kFewestFaces) << date.ToString();
        EXPECT_LE(static_cast<int>(faces.size()), daily::DailyRules::kMostFaces) << date.ToString();
        for (const auto& [face, n] : faces) EXPECT_EQ(n % 3, 0) << date.ToString() << " " << face;
        EXPECT_GE(top, daily::DailyRules::kFewestFloorsReached) << date.ToString();
        const auto board = daily::SolverBoard(logic->tileList);
        const auto proof = daily::SolveBoard(board, logic->tileBoxTotalPos, daily::DailyRules::kSolverStates);
        ASSERT_EQ(proof.result, daily::SolveResult::Solved) << date.ToString();
        EXPECT_TRUE(daily::IsClearingOrder(board, logic->tileBoxTotalPos, proof.order));
        EXPECT_TRUE(logic->completeLevelList.empty());
        LevelInfoToSave record = daily::DailyRecordOfBoard(*logic, date);
        boards.insert(platform::ToJson(record));
    }
    EXPECT_EQ(boards.size(), 31u) << "every day its own board";
}

// A board the solver cannot prove within the bound is never shown: the date's next seed is
// tried, and with no proof at all no board is dealt (said in the log).
TEST_F(DailyBoard, ABoardNotProvenWithinTheBoundGivesWayToTheNextSeed) {
    platform::LogCapture log;
    const daily::DailyDate date = *daily::DailyDate::Parse("2027-03-05");
    const daily::DailyDeal plain = daily::DealDailyBoard(*logic, date);
    ASSERT_TRUE(plain.dealt);
    ASSERT_GT(plain.solverStates, 1u);

    const daily::DailyDeal bounded = daily::DealDailyBoard(*logic, date, plain.solverStates - 1);
    EXPECT_TRUE(log.HasPrefix("daily 2027-03-05: seed " + std::to_string(plain.seedIndex) + " not proven within"));
    if (bounded.dealt) {
        EXPECT_GT(bounded.seedIndex, plain.seedIndex);
        EXPECT_LT(bounded.solverStates, plain.solverStates);
    }

    const daily::DailyDeal none = daily::DealDailyBoard(*logic, date, 1);
    EXPECT_FALSE(none.dealt);
    EXPECT_TRUE(logic->tileList.empty()) << "no unproven board is left on the controller";
    EXPECT_TRUE(log.HasError("daily 2027-03-05: no seed of the day gave a proven board"));
}
