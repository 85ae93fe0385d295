// The tutorial's two pointers. The prop pointer lives in the UI beside the prop buttons and
// blinks on the lesson's button; the tile pointer lives in the board's world and shuttles
// between a lesson tile and the tile box's first slot. Every routine here belongs to the
// GameView component, so it ends with the screen.
#include "board/GameLogic.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Tween.h"
#include "platform/ui/Button.h"
#include "screens/GameView.h"

namespace {
// The prop pointer's tip sits on the button with this offset (UI units of its parent).
const platform::Vector3 kButtonOffset{50, -15, 0};
// The tile pointer's tip sits on the tile with this offset (world units).
const platform::Vector3 kTileOffset{0.4f, -0.3f, 0};
constexpr float kApproachSeconds = 0.5f;
constexpr float kShuttleLegSeconds = 0.5f;
constexpr float kTileLessonSeconds = 3.0f;

void Show(platform::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

platform::Vector3 LocalPositionOf(const platform::Button* button) {
    return button ? button->transform().localPosition : platform::Vector3{};
}

platform::Routine MoveGuideFingerRoutine(GameView* view, platform::Vector3 targetPos) {
    platform::GameObject* finger = view->guideFinger;
    if (!finger) co_return;
    Show(finger, true);
    platform::DOLocalMove(finger->transform(), targetPos + kButtonOffset, kApproachSeconds);
    co_await platform::WaitForSeconds(1.0f);
    // Three blinks, then it stays on the button.
    for (int blink = 0; blink < 3; ++blink) {
        Show(finger, false);
        co_await platform::WaitForSeconds(0.3f);
        if (blink == 2) break;
        Show(finger, true);
        co_await platform::WaitForSeconds(0.5f);
    }
    Show(finger, true);
}

// A prop lesson: no tile can be taken until the lesson's button is pressed.
platform::Routine GuidePropRoutine(GameView* view, const platform::Button* button) {
    GameLogic::Instance()->isCanCliCk = false;
    co_await MoveGuideFingerRoutine(view, LocalPositionOf(button));
}

platform::Routine MoveFingerBackRoutine(GameView* view) {
    if (platform::GameObject* finger = view->guideFinger) {
        // It travels home hidden, ready for the next lesson.
        platform::DOLocalMove(finger->transform(), view->fingerPos, kApproachSeconds);
        Show(finger, false);
    }
    co_await platform::WaitForSeconds(0.1f);
}

platform::Routine MoveFingerArroundRoutine(GameView* view, platform::Vector3 startPos, platform::Vector3 endPos,
                                           int32_t index) {
    if (platform::GameObject* finger = view->guideFinger2) {
        const platform::Vector3 onTile = startPos + kTileOffset;
        Show(finger, false);
        finger->transform().SetPosition(onTile);
        Show(finger, true);
        platform::SequenceHandle shuttle = platform::Sequence();
        for (int leg = 0; leg < 6; ++leg)
            shuttle.Insert(static_cast<float>(leg) * kShuttleLegSeconds,
                           platform::DOMove(finger->transform(), leg % 2 == 0 ? endPos : onTile, kShuttleLegSeconds));
    }
    co_await platform::WaitForSeconds(kTileLessonSeconds);
    // Read now, not when the shuttle began: the list is the controller's current lesson.
    GameLogic* logic = GameLogic::Instance();
    if (index >= 0 && static_cast<size_t>(index) < logic->guideTiles.size())
        if (TileInfo* tile = logic->guideTiles[static_cast<size_t>(index)].Get()) tile->isCanClicked = true;
}
}  // namespace

void GameView::GuideHint() { propPointerRoutine_ = platform::StartCoroutine(*this, GuidePropRoutine(this, hintBtn)); }

void GameView::GuideBackstep() {
    propPointerRoutine_ = platform::StartCoroutine(*this, GuidePropRoutine(this, backstepBtn));
}

void GameView::GuideRefresh() {
    propPointerRoutine_ = platform::StartCoroutine(*this, GuidePropRoutine(this, refreshBtn));
}

void GameView::MoveGuideFinger(platform::Vector3 targetPos) {
    propPointerRoutine_ = platform::StartCoroutine(*this, MoveGuideFingerRoutine(this, targetPos));
}

void GameView::MoveFingerBack() {
    // The lesson is done: a blink still to come must not bring the pointer back.
    platform::StopCoroutine(propPointerRoutine_);
    propPointerRoutine_ = {};
    platform::StartCoroutine(*this, MoveFingerBackRoutine(this));
}

void GameView::MoveFingerArround(platform::Vector3 startPos, platform::Vector3 endPos, int32_t index) {
    platform::StartCoroutine(*this, MoveFingerArroundRoutine(this, startPos, endPos, index));
}

void GameView::SetFingerStatus(bool status) { Show(guideFinger2, status); }
