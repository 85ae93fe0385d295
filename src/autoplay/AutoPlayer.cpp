#include "autoplay/AutoPlayer.h"

#include <algorithm>
#include <cmath>

#include "autoplay/PlayerStrategy.h"
#include "autoplay/ScreenReader.h"
#include "board/GameLogic.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/TouchScreenEvents.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/GameView.h"

namespace {

constexpr float kShortestPause = 0.3f;
constexpr float kLongestPause = 0.5f;
// How long a tile that refused a tap is left alone, and one just undone.
constexpr float kRefusedSeconds = 1.5f;
constexpr float kUndoneSeconds = 5.0f;
// A prop that did nothing (a hint with nothing to take) is not pressed again this soon.
constexpr float kPropRestSeconds = 3.0f;
// The last result stays a moment after its button, so the click is played out and saved.
constexpr float kLingerSeconds = 1.0f;
// Where the tile pointer's fingertip is drawn, from the pointer's own position (world units),
// and how near a tile's middle the tip must rest to point at it.
const platform::Vector3 kFingertip{-0.4f, 0.3f, 0};
constexpr float kPointingReach = 0.45f;
// The prop pointer points at a button whose middle is this near (canvas units).
constexpr float kButtonReach = 100.0f;

float Distance(platform::Vector3 a, platform::Vector3 b) {
    const platform::Vector3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

bool Shown(const platform::GameObject* go) { return go && go->activeInHierarchy(); }

size_t PropIndex(PlayerMove::Kind kind) { return static_cast<size_t>(kind); }

// The index of the one shown child (the result's star rows: row n shows n stars).
int32_t ShownChild(const platform::GameObject* parent) {
    if (!parent) return 0;
    int32_t i = 0;
    for (const auto& child : parent->children()) {
        if (child->activeSelf()) return i;
        ++i;
    }
    return 0;
}

}  // namespace

AutoPlayer::AutoPlayer(Options options) : options_(options), random_(options.seed) {}

void AutoPlayer::BeforeFrame(platform::Engine& engine) {
    if (pendingUp_) {
        engine.Inject(platform::MouseRelease(*pendingUp_));
        pendingUp_.reset();
        return;
    }
    GameView* view = ScreenReader::Screen();
    if (!view) return;  // the launch screen: nothing to press yet
    tilePointer_.Watch(view->guideFinger2);
    propPointer_.Watch(view->guideFinger);
    const float now = engine.gameTime;
    if (finished_) return;
    if (finishAt_ >= 0) {
        finished_ = now >= finishAt_;
        return;
    }
    if (now < nextAt_) return;
    Look(engine);
}

void AutoPlayer::Look(platform::Engine& engine) {
    GameView* view = ScreenReader::Screen();
    CheckLastActs(engine.gameTime);
    if (const std::string window = ScreenReader::ShownWindow(); !window.empty()) {
        AnswerWindow(engine, window);
    } else if (view->startBtn && Shown(&view->startBtn->gameObject())) {
        if (ClickUi(engine, &view->startBtn->gameObject())) Rest(engine.gameTime);
    } else if (Shown(view->level) || Shown(view->bgImage)) {
        if (view->homeBtn && ClickUi(engine, &view->homeBtn->gameObject())) Rest(engine.gameTime);
    } else if (Shown(view->gameView)) {
        Play(engine, *view);
    }
}

void AutoPlayer::AnswerWindow(platform::Engine& engine, const std::string& window) {
    if (window == "SettleGameView") return AnswerResult(engine);
    const char* button = window == "FirstLoginRewardView" ? "getButton"
                         : window == "PauseGameView"      ? "continueButton"
                         : window == "ShopView"           ? "closeButton"
                         : window == "PrivacyView"        ? "backBtn"
                         : window == "DailyResultView"    ? "homeButton"
                                                          : "closeBtn";
    if (ClickUi(engine, ScreenReader::WindowPart(window, button))) Rest(engine.gameTime);
}

void AutoPlayer::AnswerResult(platform::Engine& engine) {
    const float now = engine.gameTime;
    if (!attempt_) OpenAttempt(now);
    const bool won = Shown(ScreenReader::WindowPart("SettleGameView", "victory"));
    if (won) {
        platform::GameObject* next = ScreenReader::WindowPart("SettleGameView", "continueButton");
        if (!next || !ScreenReader::ClickPoint(*next)) return Rest(now);
        CloseAttempt(true, ShownChild(ScreenReader::WindowPart("SettleGameView", "starList")), now);
        ClickUi(engine, next);
        return Rest(now);
    }
    const int32_t coins = ScreenReader::NumberIn(ScreenReader::Screen()->currencyCount).value_or(0);
    // No revive is offered for a board that was cleared too slowly: only a restart.
    platform::GameObject* revive = ScreenReader::WindowPart("SettleGameView", "resurrectionButton");
    const bool offered = revive && ScreenReader::ClickPoint(*revive);
    if (offered && PlayerStrategy::ChooseAfterLoss(coins, attempt_->resurrects) == PlayerStrategy::AfterLoss::Resurrect) {
        if (ClickUi(engine, revive)) {
            ++attempt_->resurrects;
            ++attempt_->record.propsUsed;
        }
        return Rest(now);
    }
    platform::GameObject* restart = ScreenReader::WindowPart("SettleGameView", "restartButton");
    if (!restart || !ScreenReader::ClickPoint(*restart)) return Rest(now);
    CloseAttempt(false, 0, now);
    ClickUi(engine, restart);
    Rest(now);
}

void AutoPlayer::Play(platform::Engine& engine, GameView& view) {
    const float now = engine.gameTime;
    if (!attempt_) OpenAttempt(now);
    if (propPointer_.shown) return FollowPropPointer(engine, view);
    // A moving tile pointer has not reached its tile yet; the tile waits for it anyway.
    if (tilePointer_.shown && !tilePointer_.still) {
        nextAt_ = now + 0.1f;
        return;
    }
    std::erase_if(avoided_, [now](const Avoided& a) { return !a.tile || a.until <= now; });
    std::vector<const TileInfo*> avoid;
    for (const Avoided& a : avoided_) avoid.push_back(a.tile.Get());
    std::vector<TileInfo*> tiles;
    Sight sight = ScreenReader::ReadLevel(tiles, avoid);
    sight.canUndo = canUndo_ && ScreenReader::InBox(lastPick_.Get());
    sight.tieBreak = tieBreak_;
    if (tilePointer_.shown) {
        float nearest = kPointingReach;
        const platform::Vector3 tip = tilePointer_.at + kFingertip;
        for (size_t i = 0; i < tiles.size(); ++i)
            if (const float d = Distance(tiles[i]->transform().position(), tip); d < nearest) {
                nearest = d;
                sight.pointedTile = static_cast<int32_t>(i);
            }
    }
    if (now < propRestUntil_[PropIndex(PlayerMove::Kind::Hint)]) sight.hintCount = 0;
    if (now < propRestUntil_[PropIndex(PlayerMove::Kind::Backstep)]) sight.backstepCount = 0;
    if (now < propRestUntil_[PropIndex(PlayerMove::Kind::Refresh)]) sight.refreshCount = 0;
    const PlayerMove move = PlayerStrategy::Decide(sight);
    if (move.kind == PlayerMove::Kind::Wait) {
        nextAt_ = now + 0.1f;
        return;
    }
    if (move.kind == PlayerMove::Kind::Pick) {
        TileInfo* tile = tiles[static_cast<size_t>(move.tile)];
        Tap(engine, ScreenReader::TapPoint(*tile));
        lastPick_ = tile;
        lastPickChecked_ = false;
        ++attempt_->record.taps;
    } else {
        PressProp(engine, view, move.kind, false);
    }
    Rest(now);
}

// The prop lesson: the pointer settles on one prop button and the board waits for it.
void AutoPlayer::FollowPropPointer(platform::Engine& engine, GameView& view) {
    const platform::Vector3 finger = propPointer_.at;
    struct Choice {
        platform::Button* button;
        PlayerMove::Kind kind;
    };
    const Choice choices[] = {{view.hintBtn, PlayerMove::Kind::Hint},
                              {view.backstepBtn, PlayerMove::Kind::Backstep},
                              {view.refreshBtn, PlayerMove::Kind::Refresh}};
    const Choice* nearest = nullptr;
    float best = 0;
    for (const Choice& c : choices) {
        if (!c.button) continue;
        const float d = Distance(c.button->transform().position(), finger);
        if (!nearest || d < best) {
            nearest = &c;
            best = d;
        }
    }
    // Still on its way, or left standing at its rest spot after the lesson was answered
    // early: it points at nothing, and play goes on.
    if (!propPointer_.still || !nearest || best > kButtonReach) {
        propPointer_.shown = false;
        return Play(engine, view);
    }
    PressProp(engine, view, nearest->kind, true);
    Rest(engine.gameTime);
}

void AutoPlayer::PointerWatch::Watch(const platform::GameObject* pointer) {
    const bool nowShown = Shown(pointer);
    const platform::Vector3 position = nowShown ? pointer->transform().position() : platform::Vector3{};
    still = nowShown && shown && Distance(position, at) < 1e-4f;
    shown = nowShown;
    at = position;
}

// What became of the last tap and the last prop press, seen a pause later.
void AutoPlayer::CheckLastActs(float now) {
    if (!lastPickChecked_) {
        lastPickChecked_ = true;
        if (ScreenReader::OnBoard(lastPick_.Get())) {
            // Refused (the tutorial holds the board, or the box had no room): try others.
            if (!tilePointer_.shown) avoided_.push_back({lastPick_, now + kRefusedSeconds});
        } else {
            avoided_.clear();
            canUndo_ = ScreenReader::InBox(lastPick_.Get());
        }
    }
    if (!pendingProp_) return;
    const PendingProp p = *pendingProp_;
    pendingProp_.reset();
    GameView* view = ScreenReader::Screen();
    const platform::Text* text = p.kind == PlayerMove::Kind::Hint       ? view->hintCount
                                 : p.kind == PlayerMove::Kind::Backstep ? view->backstepCount
                                                                        : view->refreshCount;
    const bool spent = ScreenReader::NumberIn(text).value_or(0) < p.countBefore;
    if (!spent && !p.lesson) {
        propRestUntil_[PropIndex(p.kind)] = now + kPropRestSeconds;
        return;
    }
    if (attempt_) ++attempt_->record.propsUsed;
    if (p.kind == PlayerMove::Kind::Backstep) {
        // Undone for a reason: the same tile is not taken straight back.
        avoided_.push_back({lastPick_, now + kUndoneSeconds});
        canUndo_ = false;
    }
}

void AutoPlayer::OpenAttempt(float now) {
    Attempt a;
    a.record.level = ScreenReader::NumberIn(ScreenReader::Screen()->completeLevel).value_or(0);
    a.record.tiles = ScreenReader::TilesOnBoard();
    a.startedAt = now;
    attempt_ = a;
    avoided_.clear();
    canUndo_ = false;
    lastPick_ = nullptr;
}

void AutoPlayer::CloseAttempt(bool won, int32_t stars, float now) {
    LevelPlayed record = attempt_->record;
    record.won = won;
    record.stars = won ? stars : 0;
    record.seconds = now - attempt_->startedAt;
    record.clock = now;
    attempt_.reset();
    tieBreak_ = won ? 0 : random_() | 1;
    tally_.Add(record);
    if (options_.out) {
        std::fprintf(options_.out, "%s\n", LevelTally::Line(record).c_str());
        std::fflush(options_.out);
    }
    if (static_cast<int32_t>(tally_.count()) < options_.levels) return;
    if (options_.out) {
        std::fprintf(options_.out, "%s\n", tally_.Summary().c_str());
        std::fflush(options_.out);
    }
    finishAt_ = now + kLingerSeconds;
}

bool AutoPlayer::ClickUi(platform::Engine& engine, const platform::GameObject* target) {
    const std::optional<platform::Vector2> at = target ? ScreenReader::ClickPoint(*target) : std::nullopt;
    if (!at) return false;
    Tap(engine, *at);
    return true;
}

void AutoPlayer::Tap(platform::Engine& engine, platform::Vector2 screen) {
    for (const platform::RawEvent& press : platform::MousePress(screen)) engine.Inject(press);
    pendingUp_ = screen;
}

void AutoPlayer::PressProp(platform::Engine& engine, GameView& view, PlayerMove::Kind kind, bool lesson) {
    platform::Button* button = kind == PlayerMove::Kind::Hint       ? view.hintBtn
                               : kind == PlayerMove::Kind::Backstep ? view.backstepBtn
                                                                    : view.refreshBtn;
    const platform::Text* text = kind == PlayerMove::Kind::Hint       ? view.hintCount
                                 : kind == PlayerMove::Kind::Backstep ? view.backstepCount
                                                                      : view.refreshCount;
    if (!button || !ClickUi(engine, &button->gameObject())) return;
    pendingProp_ = PendingProp{kind, ScreenReader::NumberIn(text).value_or(0), lesson};
}

void AutoPlayer::Rest(float now) {
    std::uniform_real_distribution<float> pause(kShortestPause, kLongestPause);
    nextAt_ = now + pause(random_);
}

