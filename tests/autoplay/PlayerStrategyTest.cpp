// The player's judgement on hand-made sights: which tile, which prop, or wait.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "autoplay/PlayerStrategy.h"

namespace {

// A board written as faces; "B*" is a tile the player has set aside, "B^" one drawn higher.
Sight SightOf(const std::vector<std::string>& board, const std::vector<std::string>& box) {
    Sight s;
    // Each face is taken by value because its marker is popped off below. A face must not be an
    // empty string, as back() needs a character.
    for (std::string face : board) {
        SeenTile t;
        if (face.back() == '*') t.avoid = true;
        if (face.back() == '^') t.drawOrder = 5;
        // The marker has to go before the face is stored, or "A*" would not match the "A" tiles in
        // the box.
        if (face.back() == '*' || face.back() == '^') face.pop_back();
        t.face = face;
        s.board.push_back(t);
    }
    s.box = box;
    return s;
}

struct Case {
    const char* name;
    std::vector<std::string> board;
    std::vector<std::string> box;
    // These are the numbers of props left. Zero rules the prop out, which is how the cases force
    // the next choice.
    int hint, backstep, refresh;
    bool canUndo, settling;
    // Index into the board of the tile the tutorial points at, or -1 when it points at none.
    int pointed;
    PlayerMove expected;
};

constexpr PlayerMove Pick(int i) { return {PlayerMove::Kind::Pick, i}; }
// Moves that take no tile carry -1 as their index, here and in the three below.
constexpr PlayerMove kHint{PlayerMove::Kind::Hint, -1};
constexpr PlayerMove kBackstep{PlayerMove::Kind::Backstep, -1};
constexpr PlayerMove kRefresh{PlayerMove::Kind::Refresh, -1};
constexpr PlayerMove kWait{PlayerMove::Kind::Wait, -1};

// The box has seven slots, so five singles leave two free. With F, F, G in sight, no face can be
// completed in two taps, and the player is stuck; with C already in the box and two more C in
// sight, it is not. The stuck cases then remove one option at a time: hint, then backstep, then
// refresh, then the least bad tile. In that last case F is chosen because it pairs with the F in
// the box.
const std::vector<Case> kCases = {
    {"completes the face two of which wait in the box", {"B", "B", "B", "A"}, {"A", "A"}, 0, 0, 0, false, false, -1, Pick(3)},
    {"one in the box and two in sight beats three in sight", {"B", "B", "B", "A", "A"}, {"A"}, 0, 0, 0, false, false, -1, Pick(3)},
    {"three in sight beats two", {"C", "C", "B", "B", "B"}, {}, 0, 0, 0, false, false, -1, Pick(2)},
    {"a pair in sight beats a lone face", {"D", "C", "C"}, {}, 0, 0, 0, false, false, -1, Pick(1)},
    {"the taller stack breaks a tie", {"D", "E^", "F"}, {}, 0, 0, 0, false, false, -1, Pick(1)},
    {"a set-aside tile is left alone", {"A*", "B"}, {"A", "A"}, 0, 0, 0, false, false, -1, Pick(1)},
    {"the tutorial's pointed tile comes first", {"B", "B", "B", "Q"}, {}, 0, 0, 0, false, false, 3, Pick(3)},
    {"two free slots: a face two taps from done is still taken", {"F", "G", "C", "C"}, {"A", "B", "C", "D", "E"}, 1, 1, 1, false, false, -1, Pick(2)},
    {"a pending triple counts as room", {"F", "F", "F"}, {"A", "A", "A", "B", "C", "D", "E"}, 0, 0, 0, false, true, -1, Pick(0)},
    {"stuck with a pair in reach: hint", {"F", "F", "G"}, {"A", "B", "C", "D", "E"}, 1, 1, 1, true, false, -1, kHint},
    {"stuck with no pair anywhere: refresh first", {"F", "G", "H"}, {"A", "B", "C", "D", "E"}, 1, 1, 1, true, false, -1, kRefresh},
    {"stuck without hints: undo the last pick", {"F", "F", "G"}, {"A", "B", "C", "D", "E"}, 0, 1, 1, true, false, -1, kBackstep},
    {"nothing to undo: refresh", {"F", "F", "G"}, {"A", "B", "C", "D", "E"}, 0, 1, 1, false, false, -1, kRefresh},
    {"stuck while the box still moves: wait", {"F", "G"}, {"A", "B", "C", "D", "E", "F"}, 1, 1, 1, true, true, -1, kWait},
    {"no props left: the least bad tile", {"G", "F", "H"}, {"A", "B", "C", "D", "E", "F"}, 0, 0, 0, false, false, -1, Pick(1)},
    {"nothing in sight: wait", {}, {"A"}, 0, 0, 0, false, false, -1, kWait},
};

}  // namespace

TEST(PlayerStrategy, DecidesLikeACarefulPlayer) {
    for (const Case& c : kCases) {
        Sight s = SightOf(c.board, c.box);
        // SightOf fills in just the tiles and the box, so the remaining inputs of the decision are
        // set here for each case.
        s.hintCount = c.hint;
        s.backstepCount = c.backstep;
        s.refreshCount = c.refresh;
        s.canUndo = c.canUndo;
        s.boxSettling = c.settling;
        s.pointedTile = c.pointed;
        const PlayerMove m = PlayerStrategy::Decide(s);
        EXPECT_EQ(m, c.expected) << c.name << ": got kind " << static_cast<int>(m.kind) << " tile " << m.tile;
    }
}

TEST(PlayerStrategy, FreeSlotsDiscountTriplesStillToMerge) {
    Sight s = SightOf({}, {"A", "A", "A", "B", "B", "C"});
    // The three A will merge away, leaving B, B, C in three of the seven slots: 7 - 3 = 4.
    EXPECT_EQ(PlayerStrategy::FreeSlots(s), 4);
    s.box.push_back("B");
    // The third B completes a second triple although it lies apart from the others. Seven tiles
    // are in the box, yet C alone counts: 7 - 1 = 6.
    EXPECT_EQ(PlayerStrategy::FreeSlots(s), 6);
}

TEST(PlayerStrategy, ResurrectsWhileCoinsAndPatienceLast) {
    using A = PlayerStrategy::AfterLoss;
    struct Row {
        int coins, resurrects;
        A expected;
    };
    // 50 coins are just enough and 49 are one short. With plenty of coins, the number of
    // resurrections already used decides, and reaching the limit itself means a restart.
    for (const Row& r : {Row{50, 0, A::Resurrect}, Row{49, 0, A::Restart}, Row{500, 2, A::Resurrect},
                         Row{500, PlayerStrategy::kMaxResurrectsPerAttempt, A::Restart}})
        EXPECT_EQ(PlayerStrategy::ChooseAfterLoss(r.coins, r.resurrects), r.expected) << r.coins << " coins, " << r.resurrects;
}

// After a loss the player breaks ties its own way, so the same layout is played otherwise:
// among equally good tiles different tie-break values pick different tiles, while a better
// tile still beats them all.
TEST(PlayerStrategy, ATieBreakVariesTheChoiceAmongEqualTilesOnly) {
    // Six different faces and an empty box make all tiles equally good, so nothing but the tie
    // rule can separate them.
    Sight s = SightOf({"A", "B", "C", "D", "E", "F"}, {});
    // Draw orders run from 0 to 50, which puts F, at index 5, on top.
    for (size_t i = 0; i < s.board.size(); ++i) s.board[i].drawOrder = static_cast<int32_t>(10 * i);
    EXPECT_EQ(PlayerStrategy::Decide(s), Pick(5)) << "the plain preference: drawn highest";
    std::set<int32_t> picked;
    for (uint64_t tie = 1; tie <= 16; ++tie) {
        // The product wraps modulo 2^64. The multiplier is odd, so the sixteen values stay
        // distinct, and they differ in far more bits than 1 to 16 would.
        s.tieBreak = tie * 0x2545F4914F6CDD1Dull;
        const PlayerMove m = PlayerStrategy::Decide(s);
        EXPECT_EQ(PlayerStrategy::Decide(s), m) << "a tie-break decides the same way every time";
        picked.insert(m.tile);
    }
    // Sixteen values over six tiles could well repeat, so the test asks for some variety and not
    // for every tile.
    EXPECT_GE(picked.size(), 3u);
    // C now completes a triple. Its tile has draw order 20, below F's 50, so neither height nor a
    // tie-break may outweigh the better face.
    s.box = {"C", "C"};
    for (uint64_t tie : {0ull, 7ull, 12345ull}) {
        s.tieBreak = tie;
        EXPECT_EQ(PlayerStrategy::Decide(s), Pick(2)) << tie;
    }
}
