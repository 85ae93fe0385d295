/*
 * Plays one level from the home page to its result and back, using only injected mouse events and
 * fixed time steps. Play and PlayDaily share one loop: look for the result window, wait until the
 * next tap is due, read the board, let a strategy decide, then click. Prepare must have succeeded
 * once before either is called, and each ends by pressing the result window's home button, because
 * the next level starts from the home page. A result with finished set to false means that some
 * stage of this path was not reached.
 */
#include "autoplay/SurveyPlayer.h"

#include <optional>
#include <vector>

#include "autoplay/CasualStrategy.h"
#include "autoplay/PlayerStrategy.h"
#include "autoplay/ScreenReader.h"
#include "daily/DailyRules.h"
#include "board/GameLogic.h"
#include "persistence/AppConst.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/TouchScreenEvents.h"
#include "platform/ui/Button.h"
#include "screens/DailyView.h"
#include "screens/GameView.h"

namespace {

// A level that has not ended after this much game time past its countdown is stuck.
constexpr float kSlackSeconds = 600.0f;

bool Shown(const platform::GameObject* go) { return go && go->activeInHierarchy(); }

void Step(platform::Engine& engine) { engine.Step(SurveyPlayer::kFrameSeconds); }

// A press and, one frame later, its release at a screen point.
void Click(platform::Engine& engine, platform::Vector2 at) {
    // A click takes two frames, so game time moves on and the board may have changed by the time
    // this returns. Sights and tile lists read earlier must not be used again.
    for (const platform::RawEvent& press : platform::MousePress(at)) engine.Inject(press);
    Step(engine);
    engine.Inject(platform::MouseRelease(at));
    Step(engine);
}

// True means only that a click was sent. A missing, hidden or covered target gives false and sends
// nothing, so no time passes.
bool ClickUi(platform::Engine& engine, const platform::GameObject* target) {
    const std::optional<platform::Vector2> at = target ? ScreenReader::ClickPoint(*target) : std::nullopt;
    if (!at) return false;
    Click(engine, *at);
    return true;
}

// The result window's star rows: row n shows n stars, one row at a time.
int32_t StarsShown() {
    const platform::GameObject* rows = ScreenReader::WindowPart("SettleGameView", "starList");
    if (!rows) return 0;
    int32_t i = 0;
    for (const auto& child : rows->children()) {
        // The position of the active row is the number of stars: if the third child is the active
        // one, i is 2. No active row gives 0.
        if (child->activeSelf()) return i;
        ++i;
    }
    return 0;
}

PlayerMove Decide(SurveyModel model, Sight sight, std::mt19937_64& random) {
    if (model == SurveyModel::Casual) return CasualStrategy::Decide(sight, random);
    // The sight is a copy, so the counts can be cleared here without touching the caller's. With
    // all three at 0 the strategy has no prop to choose and is left with picking or waiting.
    if (model == SurveyModel::Careful) sight.hintCount = sight.backstepCount = sight.refreshCount = 0;
    return PlayerStrategy::Decide(sight);
}

// The move must come from the same ReadLevel call that filled tiles, since move.tile is an index
// into it. Wait must be handled by the caller: here it would fall through to the refresh button.
void Act(platform::Engine& engine, GameView& view, const PlayerMove& move, const std::vector<TileInfo*>& tiles) {
    if (move.kind == PlayerMove::Kind::Pick) {
        Click(engine, ScreenReader::TapPoint(*tiles[static_cast<size_t>(move.tile)]));
        return;
    }
    platform::Button* button = move.kind == PlayerMove::Kind::Hint       ? view.hintBtn
                               : move.kind == PlayerMove::Kind::Backstep ? view.backstepBtn
                                                                         : view.refreshBtn;
    if (button) ClickUi(engine, &button->gameObject());
}

}  // namespace

bool SurveyPlayer::Prepare(platform::Engine& engine) {
    // Sets the first-login and guide flags before looking for the start button, so that these
    // apply to the levels played afterwards.
    AppConst::IsFirstLoginGame = 0;
    AppConst::IsGuide = 1;
    AppConst::IsGuideHint = AppConst::IsGuideBackstep = AppConst::IsGuideRefresh = 1;
    // Gives the scene up to 20 frames to settle. ClickPoint is the real test: a start button that
    // exists but is still covered does not count as ready.
    for (int i = 0; i < 20; ++i) {
        GameView* view = ScreenReader::Screen();
        if (view && view->startBtn && ScreenReader::ClickPoint(view->startBtn->gameObject())) return true;
        Step(engine);
    }
    return false;
}

SurveyLevel SurveyPlayer::PlayDaily(platform::Engine& engine, int64_t day) {
    SurveyLevel result;
    result.model = SurveyModel::Careful;
    result.finished = false;
    DailyView* daily = platform::SceneManager::Current().FindObjectOfType<DailyView>();
    if (!daily || !daily->dailyBtn) return result;
    // Replaces the view's own idea of today, and must do so before the button is clicked for the
    // board to be that of the wanted day. The day is captured by value, so the function stays
    // valid after this call returns.
    daily->today = [day] { return daily::DailyDate::FromDayNumber(day); };
    if (!ClickUi(engine, &daily->dailyBtn->gameObject()) || !daily->InPlay()) return result;
    GameLogic::Instance()->isCanSaveData = false;
    result.record = GameLogic::Instance()->selectedFirstFloor.Id;
    // The limit is in game time, so a slow machine does not cut a level short.
    const float endBy = engine.gameTime + daily::DailyRules::kCountdownSeconds + kSlackSeconds;
    float nextTap = engine.gameTime;
    std::vector<TileInfo*> tiles;
    bool looked = false;
    while (engine.gameTime < endBy) {
        if (ScreenReader::ShownWindow() == DailyView::kResultWindow) {
            // The result window also appears after a loss, so a win needs both an empty board and
            // time left on the clock.
            result.won = GameLogic::Instance()->tileList.empty() && daily->SecondsLeft() > 0;
            result.secondsLeft = daily->SecondsLeft();
            result.finished = true;
            break;
        }
        // The small allowance absorbs rounding in the summed frame times; without it a tap due on
        // this frame could slip to the next one.
        if (engine.gameTime + 1e-4f < nextTap) {
            Step(engine);
            continue;
        }
        Sight sight = ScreenReader::ReadLevel(tiles, {});
        // The starting figures are taken on the first look only, before a tap has removed a tile.
        if (!looked) {
            looked = true;
            result.tiles = ScreenReader::TilesOnBoard();
            result.uncovered = static_cast<int32_t>(sight.board.size());
        }
        sight.hintCount = sight.backstepCount = sight.refreshCount = 0;
        const PlayerMove move = PlayerStrategy::Decide(sight);
        if (move.kind != PlayerMove::Kind::Pick) {
            Step(engine);
            continue;
        }
        // Counted from before the press, so the two frames of the click are part of the pause
        // between taps.
        nextTap = engine.gameTime + kTapSeconds;
        Click(engine, ScreenReader::TapPoint(*tiles[static_cast<size_t>(move.tile)]));
    }
    // Also settles a level that ran out of time: with no result window there is no home button to
    // click, and the result stays unfinished. A level that did end but cannot be left is marked
    // unfinished too, since the next one could not start.
    if (!ClickUi(engine, ScreenReader::WindowPart(DailyView::kResultWindow, "homeButton"))) result.finished = false;
    return result;
}

SurveyLevel SurveyPlayer::Play(platform::Engine& engine, SurveyModel model, int32_t level, uint64_t seed) {
    SurveyLevel result;
    result.model = model;
    result.level = level;
    result.finished = false;
    GameView* view = ScreenReader::Screen();
    GameLogic* logic = GameLogic::Instance();
    if (!view || !logic || !view->startBtn) return result;

    // A player new to this level: no record of an earlier try, the props of the model.
    logic->completeLevelList.clear();
    // From here to the click on the start button the order counts: level, props and seed must be
    // in place before the level begins.
    AppConst::PlayerCompleteLevel = level;
    AppConst::IsNewGame = 1;
    const int32_t props = model == SurveyModel::CarefulWithProps ? 1 : 0;
    AppConst::HintCount = AppConst::BackstepCount = AppConst::RefreshCount = props;
    logic->DisplayPropsCount();  // the buttons show what the player owns, as after the shop
    platform::Random::Seed(seed);
    // The casual player draws from a generator of its own, so its picks do not use up numbers from
    // the game's. Derived from the same seed, it repeats its choices when the level is run again.
    std::mt19937_64 random(seed ^ 0x9e3779b97f4a7c15ull);
    if (!ClickUi(engine, &view->startBtn->gameObject())) return result;
    // The survey keeps no progress: nothing it plays is worth a save file.
    logic->isCanSaveData = false;
    result.record = logic->selectedFirstFloor.Id;

    // Read after the start click, so that the countdown is this level's. A countdown of 300
    // seconds gives the level 900 seconds of game time from now.
    const float endBy = engine.gameTime + view->curLevelTotalTime + kSlackSeconds;
    bool looked = false;
    float nextTap = engine.gameTime;
    std::vector<TileInfo*> tiles;
    while (engine.gameTime < endBy) {
        if (ScreenReader::ShownWindow() == "SettleGameView") {
            // The window is the same for a win and a loss; its victory part tells them apart.
            // Stars are read only after a win and are 0 otherwise.
            result.won = Shown(ScreenReader::WindowPart("SettleGameView", "victory"));
            result.stars = result.won ? StarsShown() : 0;
            result.finished = true;
            break;
        }
        if (engine.gameTime + 1e-4f < nextTap) {
            Step(engine);
            continue;
        }
        const Sight sight = ScreenReader::ReadLevel(tiles, {});
        if (!looked) {
            looked = true;
            result.tiles = ScreenReader::TilesOnBoard();
            result.uncovered = static_cast<int32_t>(sight.board.size());
        }
        const PlayerMove move = Decide(model, sight, random);
        // Waiting passes one frame and leaves nextTap alone, so the player looks again on the very
        // next frame.
        if (move.kind == PlayerMove::Kind::Wait) {
            Step(engine);
            continue;
        }
        nextTap = engine.gameTime + kTapSeconds;
        Act(engine, *view, move, tiles);
    }
    if (!ClickUi(engine, ScreenReader::WindowPart("SettleGameView", "homeButton"))) result.finished = false;
    return result;
}
