/*
 * Connects the frame loop to the browser and gives the page's JavaScript a few functions to call.
 * Run() fills one shared Page record, from which both the browser's frame callback and the
 * exported functions work, so those functions check its pointers first: the page may call them
 * before Run(). After a frame, changed files are copied to the page's storage, judged by a running
 * count of changes. The state query is answered as JSON text built from what is on screen.
 */
#include "WebPage.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <string>

#include "autoplay/ScreenReader.h"
#include "autoplay/Sight.h"
#include "board/GameLogic.h"
#include "board/TileInfo.h"
#include "persistence/AppConst.h"
#include "platform/data/Files.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "screens/GameView.h"

namespace {

// The frame callback and the exported functions take no context argument, so what they need is
// kept here. The pointers are borrowed and must stay valid as long as frames run.
struct Page {
    FrameLoop* loop = nullptr;
    std::optional<AutoPlayer>* player = nullptr;
    uint64_t seed = 1;
    uint64_t changesStored = 0;
    bool framed = false;
    std::string state;
};
Page page;

// Copies the data folder to IndexedDB when a file in it changed since the last copy.
void StoreChangedFiles() {
    const uint64_t changes = platform::Files::ChangesMade();
    if (changes == page.changesStored) return;
    page.changesStored = changes;
    EM_ASM({ Module.tilestackStoreFiles(); });
}

void Frame() {
    if (!page.framed) {
        page.framed = true;
        // Milliseconds from the start of navigation to the first frame, for the page's test.
        EM_ASM({ window.tilestackFirstFrameMs = performance.now(); });
    }
    if (!page.loop->Frame()) {
        // Close() may write files, so the copy comes after it; the copy in the usual path below is
        // then not reached.
        page.loop->Close();
        StoreChangedFiles();
        emscripten_cancel_main_loop();
        return;
    }
    StoreChangedFiles();
}

// Starts with a comma, so it may only follow a member already written.
void AppendPoint(std::string& out, const char* name, std::optional<platform::Vector2> at) {
    out += ",\"";
    out += name;
    out += "\":";
    if (!at) {
        out += "null";
        return;
    }
    out += "[" + std::to_string(at->x) + "," + std::to_string(at->y) + "]";
}

bool Shown(const platform::GameObject* object) { return object && object->activeInHierarchy(); }

}  // namespace

namespace WebPage {

void Run(FrameLoop& loop, std::optional<AutoPlayer>& player, uint64_t seed) {
    page.loop = &loop;
    page.player = &player;
    page.seed = seed;
    // Starting from the current count keeps changes made before the first frame from causing a
    // copy by themselves.
    page.changesStored = platform::Files::ChangesMade();
    // A rate of 0 uses the browser's animation frames, and the last 0 makes the call return
    // instead of never coming back.
    emscripten_set_main_loop(Frame, 0, 0);
}

}  // namespace WebPage

// What the page (and the browser test) may ask the game. The state is the game's own
// numbers and where a finger would press the things on screen, in canvas pixels.
extern "C" {

EMSCRIPTEN_KEEPALIVE void tilestack_page_hidden() {
    // No frame runs while the page is hidden, and a hidden page may never come back.
    if (!page.loop) return;
    page.loop->Close();
    // This copy is made whether or not the count moved; noting the count keeps the next frame from
    // repeating it.
    page.changesStored = platform::Files::ChangesMade();
    EM_ASM({ Module.tilestackStoreFiles(true); });
}

EMSCRIPTEN_KEEPALIVE void tilestack_autoplay(int levels) {
    if (!page.player || levels < 1) return;
    // Replaces a player already there, so a second call starts a new count of levels.
    page.player->emplace(AutoPlayer::Options{levels, page.seed, nullptr});
}

EMSCRIPTEN_KEEPALIVE int tilestack_autoplay_finished() {
    return page.player && page.player->has_value() && (*page.player)->finished() ? 1 : 0;
}

// The text lives in page.state and is rebuilt by the next call, so the caller must copy it before
// asking again.
EMSCRIPTEN_KEEPALIVE const char* tilestack_state() {
    std::string& s = page.state;
    s = "{\"level\":" + std::to_string(AppConst::PlayerCompleteLevel);
    s += ",\"coins\":" + std::to_string(AppConst::TotalCurrencyCount);
    s += ",\"firstLogin\":" + std::to_string(AppConst::IsFirstLoginGame);
    GameView* view = ScreenReader::Screen();
    const std::string window = view ? ScreenReader::ShownWindow() : "";
    s += ",\"window\":\"" + window + "\"";
    s += ",\"home\":" + std::string(view && view->startBtn && Shown(&view->startBtn->gameObject()) ? "true" : "false");
    s += ",\"playing\":" + std::string(view && Shown(view->gameView) ? "true" : "false");
    const std::optional<int32_t> levelShown = view ? ScreenReader::NumberIn(view->completeLevel) : std::nullopt;
    s += ",\"levelShown\":" + (levelShown ? std::to_string(*levelShown) : std::string("null"));
    int32_t inBox = 0, onBoard = 0;
    std::optional<platform::Vector2> tile;
    if (GameLogic* logic = view ? GameLogic::Instance() : nullptr) {
        std::vector<TileInfo*> tiles;
        const Sight sight = ScreenReader::ReadLevel(tiles, {});
        inBox = static_cast<int32_t>(sight.box.size());
        onBoard = ScreenReader::TilesOnBoard();
        // Prefers the tile being pointed at, else the first one read, else -1 for none. While the
        // box settles, no tap point is given.
        const int32_t pick = sight.pointedTile >= 0 ? sight.pointedTile : tiles.empty() ? -1 : 0;
        if (pick >= 0 && !sight.boxSettling) tile = ScreenReader::TapPoint(*tiles[static_cast<size_t>(pick)]);
        // These two members exist only while there is a game logic; the reader must allow for
        // their absence.
        s += ",\"pointed\":" + std::string(sight.pointedTile >= 0 ? "true" : "false");
        s += ",\"canPick\":" + std::string(logic->isCanCliCk ? "true" : "false");
    }
    s += ",\"inBox\":" + std::to_string(inBox) + ",\"onBoard\":" + std::to_string(onBoard);
    std::optional<platform::Vector2> start, windowButton;
    if (view && view->startBtn && Shown(&view->startBtn->gameObject()))
        start = ScreenReader::ClickPoint(view->startBtn->gameObject());
    if (window == "FirstLoginRewardView")
        if (platform::GameObject* get = ScreenReader::WindowPart(window, "getButton"))
            windowButton = ScreenReader::ClickPoint(*get);
    AppendPoint(s, "start", start);
    AppendPoint(s, "windowButton", windowButton);
    AppendPoint(s, "tile", tile);
    s += "}";
    return s.c_str();
}

}  // extern "C"
