#pragma once
// The autoplay player's eyes: reads the running game scene the way it is drawn. Of the
// board it reports only what a person sees (tile bodies, and faces where a face is shown);
// of the screens, which window is up and what the heads-up texts say. It never reads a
// covered tile's face, the deal, or any list the screen does not show.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "autoplay/Sight.h"
#include "platform/core/Math.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform
class TileInfo;
class GameView;

class ScreenReader {
public:
    // The windows the player answers, in the order it looks for them (the topmost first).
    static std::span<const char* const> WindowNames();
    // The first shown window of WindowNames(), or "".
    static std::string ShownWindow();
    // A named part of a window; null when the window was never shown or lacks it.
    static platform::GameObject* WindowPart(const std::string& window, const char* part);

    static GameView* Screen();
    // The number a text shows ("LEVEL 12" reads 12); none when it shows no number.
    static std::optional<int32_t> NumberIn(const platform::Text* text);

    // The board and the box as seen: fills `tiles` with the board tile of each SeenTile.
    // `avoid` lists the tiles the player has decided to leave alone for now.
    static Sight ReadLevel(std::vector<TileInfo*>& tiles, const std::vector<const TileInfo*>& avoid);
    // Tiles drawn on the board, faces shown or not.
    static int32_t TilesOnBoard();
    // Whether that tile still lies on the board (not taken into the box, not gone).
    static bool OnBoard(const TileInfo* tile);
    static bool InBox(const TileInfo* tile);

    // Where to tap a tile so that it, not a neighbour drawn over it, is under the finger.
    static platform::Vector2 TapPoint(const TileInfo& tile);
    // Where to click a UI object; none while something else is drawn over its middle.
    static std::optional<platform::Vector2> ClickPoint(const platform::GameObject& target);
};
