#pragma once
// One level of the difficulty survey, played in the running game scene by one player model
// at a human pace: a tap every 1.2 s of game time, so the countdown runs as it would for a
// person. The player sees only the screen (ScreenReader) and acts by clicks injected at
// screen points, the way a mouse or finger delivers them: the home page's start button,
// the board's tiles, the prop buttons, and the result window's home button at the end.
#include <cstdint>
#include <random>

namespace platform {
class Engine;
}

enum class SurveyModel {
    Careful,           // the autoplay's rules, no props to use
    CarefulWithProps,  // the same, with one hint, one undo and one shuffle a level
    Casual,            // finishes a triple in the box, else a random uncovered tile
};

struct SurveyLevel {
    SurveyModel model = SurveyModel::Careful;
    int32_t level = 0;
    int32_t record = 0;     // the layout record's Id, for the designer (the player never sees it)
    int32_t tiles = 0;      // tiles on the board at the first look
    int32_t uncovered = 0;  // faces shown at the first look
    bool won = false;
    int32_t stars = 0;      // as the result window shows them; 0 for a loss
    bool finished = true;   // false: the level never reached its result window
    float secondsLeft = 0;  // on the countdown at the result (daily boards)
};

class SurveyPlayer {
public:
    static constexpr float kTapSeconds = 1.2f;
    static constexpr float kFrameSeconds = 0.1f;

    // The game scene must be on its home page. Starts `level` as a new game from the start
    // button, plays it to its result and goes back home. The board is dealt from `seed`.
    static SurveyLevel Play(platform::Engine& engine, SurveyModel model, int32_t level, uint64_t seed);
    // The daily board of `date` (days since 1970-01-01) from the home page's DAILY button,
    // played by the careful model without props to its result, then back home.
    static SurveyLevel PlayDaily(platform::Engine& engine, int64_t day);
    // Brings a freshly loaded game scene to its home page, with the lessons and the
    // first-login reward already behind the player.
    static bool Prepare(platform::Engine& engine);
};
