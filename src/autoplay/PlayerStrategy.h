#pragma once
// The autoplay player's judgement, as pure functions of what it sees. It plays like a
// careful person: finish a face already in the box, then go for faces it can see three or
// two of, and never let the box run short of room unless the tap completes a triple. Stuck,
// it reaches for a prop: refresh when nothing on the board pairs up, else hint, else undo
// the last pick. Only when every door is shut does it take the least bad tile.
#include <cstdint>

#include "autoplay/Sight.h"

class PlayerStrategy {
public:
    static constexpr int32_t kResurrectPrice = 50;
    // More resurrects than this on one attempt only drain the coins a restart keeps.
    static constexpr int32_t kMaxResurrectsPerAttempt = 3;

    static PlayerMove Decide(const Sight& sight);

    enum class AfterLoss { Resurrect, Restart };
    static AfterLoss ChooseAfterLoss(int32_t coins, int32_t resurrectsThisAttempt);

    // Box slots left once every complete triple in it has merged.
    static int32_t FreeSlots(const Sight& sight);
};
