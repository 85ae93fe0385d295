// The autoplay scorecard: the level line and the win rate per block of 60 levels.
#include <gtest/gtest.h>

#include "autoplay/LevelTally.h"

namespace {
// Leaves tiles, stars, taps and the other figures at their defaults, since the summary test
// depends on level and result alone.
LevelPlayed Played(int level, bool won) {
    LevelPlayed l;
    l.level = level;
    l.won = won;
    return l;
}
}  // namespace

TEST(LevelTally, LineNamesEveryFigure) {
    LevelPlayed l{12, 96, true, 3, 41.25f, 98, 1, 523.4f};
    // 41.25 is exact in binary, so one-decimal rounding meets a true tie and gives the even digit,
    // 41.2.
    EXPECT_EQ(LevelTally::Line(l), "level=12 tiles=96 result=won stars=3 seconds=41.2 taps=98 props=1 clock=523.4");
    l.won = false;
    EXPECT_NE(LevelTally::Line(l).find("result=lost"), std::string::npos);
}

TEST(LevelTally, SummaryRatesEachBlockOfSixtyLevels) {
    LevelTally t;
    EXPECT_EQ(t.Summary(), "autoplay: 0 levels, won 0, lost 0; win rate by block: none");
    t.Add(Played(1, true));
    t.Add(Played(60, false));
    t.Add(Played(60, true));
    t.Add(Played(61, true));
    t.Add(Played(185, false));
    // Levels 1, 60 and 60 share the first block, giving 2/3. Blocks without levels, here 121-180,
    // are left out.
    EXPECT_EQ(t.Summary(),
              "autoplay: 5 levels, won 3, lost 2; win rate by block: 1-60 66.7% (2/3) 61-120 100.0% (1/1) "
              "181-240 0.0% (0/1)");
}
