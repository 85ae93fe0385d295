#pragma once
// When play is in danger, for the warnings on the game screen: the tray one tile short of
// full, and the countdown in its last fifth. Only presentation reads these; the rules of
// losing are the board's and the countdown's own.
#include <cstddef>

namespace DangerRules {

inline constexpr float kTimeShare = 0.2f;

// Six of seven slots (one short of full) or more.
inline bool TrayInDanger(std::size_t tilesInBox, int slots) {
    return slots > 1 && tilesInBox + 1 >= static_cast<std::size_t>(slots);
}

// Less than a fifth of the level's time left, and some of it still to run.
inline bool TimeRunningOut(float remain, float total) { return total > 0 && remain > 0 && remain / total < kTimeShare; }

}  // namespace DangerRules
