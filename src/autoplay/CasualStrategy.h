#pragma once
// The casual player of the difficulty survey: finishes a triple when the box holds two of a
// face it can see on the board, and otherwise taps any uncovered tile, each as likely as
// the next. It looks no further ahead; it marks how much a board forgives a player who
// does not plan.
#include <random>

#include "autoplay/Sight.h"

class CasualStrategy {
public:
    static PlayerMove Decide(const Sight& sight, std::mt19937_64& random);
};
