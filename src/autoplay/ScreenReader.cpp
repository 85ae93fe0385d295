/*
 * Turns the running scene into the plain values the strategies decide from, and turns their
 * choices back into screen points. ReadLevel builds a Sight together with a parallel list of
 * tiles, so an index chosen from the Sight leads back to its tile, and TapPoint then finds a spot
 * where that tile is drawn on top. Windows and buttons are found by name, and ClickPoint asks the
 * event system what lies under a point before offering it. Nothing is cached between calls, so
 * each answer holds for the current frame only.
 */
#include "autoplay/ScreenReader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cctype>

#include "board/GameLogic.h"
#include "framework/BaseWindow.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/pictures/SpriteRenderer.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "screens/GameView.h"

namespace {

// Needs an active face object as well as a renderer with a picture, so a tile whose face is
// switched off counts as unseen.
bool FaceShown(const TileInfo& t) {
    const platform::SpriteRenderer* face = t.FaceRenderer();
    return t.tileSpriteObject && t.tileSpriteObject->activeInHierarchy() && face && face->sprite;
}

// The face as drawn, never the tile's own record of it.
std::string DrawnFace(const TileInfo& t) { return FaceShown(t) ? PictureName(t.FaceRenderer()->sprite) : ""; }

int32_t DrawOrder(const TileInfo& t) {
    const platform::SpriteRenderer* body = t.BodyRenderer();
    return body ? body->sortingOrder : 0;
}

// Compares the squared distance with 1e-6, which is 0.001 units: 0.002 off gives 4e-6 and still
// counts as flying, 0.0005 off gives 2.5e-7 and has landed. Depth is ignored.
bool Flying(const TileInfo& t) {
    const platform::Vector3 d = t.transform().position() - t.curPos;
    return d.x * d.x + d.y * d.y > 1e-6f;
}

// Tests an upright rectangle around the tile's centre, edges included. An inactive tile or one
// without a body covers nothing.
bool Covers(const TileInfo& t, platform::Vector2 p) {
    const platform::SpriteRenderer* body = t.BodyRenderer();
    if (!body || !t.gameObject().activeInHierarchy()) return false;
    const platform::Vector2 size = body->WorldBoundsSize();
    const platform::Vector3 c = t.transform().position();
    return std::abs(p.x - c.x) <= size.x / 2 && std::abs(p.y - c.y) <= size.y / 2;
}

// The tile drawn on top at a world point, among the board's tiles.
const TileInfo* TopAt(platform::Vector2 p) {
    const TileInfo* top = nullptr;
    // The comparison is strict, so of two tiles with the same draw order the earlier one in
    // tileList stays on top.
    for (const TileInfo* t : GameLogic::Instance()->tileList)
        if (Covers(*t, p) && (!top || DrawOrder(*t) > DrawOrder(*top))) top = t;
    return top;
}

bool IsOrUnder(const platform::GameObject* hit, const platform::GameObject& target) {
    // Climbs from the object hit to its parents, so a hit on a label inside a button counts as a
    // hit on the button. A null hit gives false.
    for (const platform::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == &target) return true;
    return false;
}

// The order matters: ShownWindow returns the first one that is up, so a window listed earlier
// hides a later one from the player.
constexpr std::array<const char*, 7> kWindows{"FirstLoginRewardView", "SettleGameView", "PrivacyView",
                                              "ShopView", "SettingView", "PauseGameView", "DailyResultView"};

// The middle first, then towards the corners: a neighbour of the same floor may be drawn
// over an edge of it.
platform::Vector3 UncoveredSpot(const TileInfo& tile) {
    const platform::Vector3 c = tile.transform().position();
    const platform::SpriteRenderer* body = tile.BodyRenderer();
    const platform::Vector2 size = body ? body->WorldBoundsSize() : platform::Vector2{};
    // Tries up to nine points. For a tile 1 wide centred at x = 2 the columns are 2, 1.7 and 2.3,
    // inside its half width of 0.5. If a neighbour covers them all, the centre is returned anyway.
    for (float fx : {0.0f, -0.3f, 0.3f})
        for (float fy : {0.0f, -0.3f, 0.3f}) {
            const platform::Vector3 p{c.x + fx * size.x, c.y + fy * size.y, c.z};
            if (TopAt({p.x, p.y}) == &tile) return p;
        }
    return c;
}

}  // namespace

std::span<const char* const> ScreenReader::WindowNames() { return kWindows; }

std::string ScreenReader::ShownWindow() {
    BaseWindow* windows = BaseWindow::Instance();
    if (!windows) return "";
    for (const char* name : WindowNames())
        if (platform::GameObject* w = windows->FindWindow(name); w && w->activeInHierarchy()) return name;
    return "";
}

platform::GameObject* ScreenReader::WindowPart(const std::string& window, const char* part) {
    BaseWindow* windows = BaseWindow::Instance();
    platform::GameObject* w = windows ? windows->FindWindow(window) : nullptr;
    return w ? w->FindDeep(part) : nullptr;
}

GameView* ScreenReader::Screen() { return platform::SceneManager::Current().FindObjectOfType<GameView>(); }

std::optional<int32_t> ScreenReader::NumberIn(const platform::Text* text) {
    if (!text) return std::nullopt;
    const std::string& s = text->text;
    // The character is taken as unsigned because isdigit is undefined for negative values, which
    // bytes outside ASCII can have.
    const auto digit = std::find_if(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
    if (digit == s.end()) return std::nullopt;
    int64_t n = 0;
    for (auto it = digit; it != s.end() && std::isdigit(static_cast<unsigned char>(*it)) && n < 1000000000; ++it)
        n = n * 10 + (*it - '0');
    // A minus sign counts only directly before the first digit: "-5" reads -5, but "- 5" reads 5.
    // Reading stops at the first other character, so "3/7" reads 3.
    const bool negative = digit != s.begin() && *(digit - 1) == '-';
    return static_cast<int32_t>(negative ? -n : n);
}

// Needs a live GameLogic. The fields canUndo, pointedTile and tieBreak are not filled here and
// keep their defaults.
Sight ScreenReader::ReadLevel(std::vector<TileInfo*>& tiles, const std::vector<const TileInfo*>& avoid) {
    GameLogic* logic = GameLogic::Instance();
    Sight sight;
    tiles.clear();
    for (TileInfo* t : logic->tileList) {
        if (!t->gameObject().activeInHierarchy() || !FaceShown(*t)) continue;
        SeenTile seen;
        seen.face = DrawnFace(*t);
        seen.drawOrder = DrawOrder(*t);
        seen.avoid = std::find(avoid.begin(), avoid.end(), t) != avoid.end();
        // Both lists grow together, which keeps sight.board[i] and tiles[i] the same tile. A skip
        // between these two pushes would make a pick tap the wrong one.
        sight.board.push_back(seen);
        tiles.push_back(t);
    }
    for (const TileInfo* t : logic->waitingToMergeTileList) {
        sight.box.push_back(DrawnFace(*t));
        if (Flying(*t)) sight.boxSettling = true;
    }
    sight.boxSlots = static_cast<int32_t>(logic->tilePosInTileBox.size());
    // Three of one face are a triple still waiting to merge, so room is about to come free: A, B,
    // A, A sets the flag even when no tile is flying.
    for (const std::string& face : sight.box)
        if (std::count(sight.box.begin(), sight.box.end(), face) >= 3) sight.boxSettling = true;
    // Without a game screen the counts stay 0, and a text that shows no number also reads as 0, so
    // the player believes it has no props.
    if (GameView* view = Screen()) {
        sight.hintCount = NumberIn(view->hintCount).value_or(0);
        sight.backstepCount = NumberIn(view->backstepCount).value_or(0);
        sight.refreshCount = NumberIn(view->refreshCount).value_or(0);
    }
    return sight;
}

int32_t ScreenReader::TilesOnBoard() {
    int32_t n = 0;
    for (const TileInfo* t : GameLogic::Instance()->tileList) n += t->gameObject().activeInHierarchy() ? 1 : 0;
    return n;
}

bool ScreenReader::OnBoard(const TileInfo* tile) {
    const auto& list = GameLogic::Instance()->tileList;
    // The pointer is only compared, not followed, so it may belong to a tile that has since left
    // the list.
    return tile && std::find(list.begin(), list.end(), tile) != list.end();
}

bool ScreenReader::InBox(const TileInfo* tile) {
    const auto& list = GameLogic::Instance()->waitingToMergeTileList;
    return tile && std::find(list.begin(), list.end(), tile) != list.end();
}

platform::Vector2 ScreenReader::TapPoint(const TileInfo& tile) {
    platform::Camera* camera = platform::Camera::main();
    // Without a main camera the point is a default one, not a sign of failure the caller could
    // test for.
    return camera ? camera->WorldToScreenPoint(UncoveredSpot(tile)) : platform::Vector2{};
}

std::optional<platform::Vector2> ScreenReader::ClickPoint(const platform::GameObject& target) {
    if (!target.activeInHierarchy()) return std::nullopt;
    const platform::Vector2 p =
        platform::Canvas::ToScreen(target.transform().position(), platform::Engine::Current().screenSize());
    // The ray is cast at the very point that would be clicked, so a window or overlay in front
    // makes this return none instead of a click that lands on something else.
    if (!IsOrUnder(platform::EventSystem::Raycast(p), target)) return std::nullopt;
    return p;
}
