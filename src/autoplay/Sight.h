#pragma once
// What the autoplay player sees of a level in play, and nothing more: the faces of the
// uncovered tiles (a covered tile shows only its body), the faces in the tile box, the
// prop counts the buttons show. The driver fills it from the screen; the strategy decides
// from it alone, so a decision can be tested without a running game.
#include <cstdint>
#include <string>
#include <vector>

struct SeenTile {
    std::string face;
    int32_t drawOrder = 0;  // higher is drawn above: a tile on a tall stack hides more
    bool avoid = false;     // the player just undid it or a tap on it did nothing
};

struct Sight {
    std::vector<SeenTile> board;     // uncovered tiles on the board
    std::vector<std::string> box;    // faces in the tile box, slot order
    int32_t boxSlots = 7;
    bool boxSettling = false;        // a tile is still flying or a triple has not merged yet
    int32_t hintCount = 0;
    int32_t backstepCount = 0;
    int32_t refreshCount = 0;
    bool canUndo = false;            // the newest pick is still in the box and worth undoing
    int32_t pointedTile = -1;        // the tutorial's tile pointer rests on this board tile
    // How equally good tiles are told apart: 0 takes the one drawn highest; any other value
    // orders them by a shuffle of its own, so an attempt after a loss plays differently.
    uint64_t tieBreak = 0;
};

struct PlayerMove {
    enum class Kind { Pick, Hint, Backstep, Refresh, Wait };
    Kind kind = Kind::Wait;
    int32_t tile = -1;  // index into Sight::board for a pick

    bool operator==(const PlayerMove&) const = default;
};
