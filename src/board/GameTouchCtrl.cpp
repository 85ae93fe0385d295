/*
 * Turns a primary press into at most one taken tile: Update polls the pointer each frame, drops
 * presses the UI took, and leaves it to GameLogic to judge and take the tile under it. Start and
 * OnDisable manage the gesture subscriptions on the shared TouchInputCtrl. Picking does not go
 * through that controller, so it still works when Start finds none and returns early.
 */
#include "board/GameTouchCtrl.h"

#include "board/GameLogic.h"
#include "input/TouchInputCtrl.h"
#include "platform/core/BoxCollider2D.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Physics2D.h"

TS_REGISTER_COMPONENT(GameTouchCtrl);

void GameTouchCtrl::Start() {
    TouchInputCtrl* ctrl = TouchInputCtrl::instance();
    if (ctrl == nullptr) {
        platform::Log::Error("[Input] Requires InputController");
        return;
    }
    ctrl->released.AddListener<&GameTouchCtrl::OnRelease>(this);
    ctrl->dragged.AddListener<&GameTouchCtrl::OnDrag>(this);
    ctrl->startedHold.AddListener<&GameTouchCtrl::OnHold>(this);
}

// Runs on destruction too, so the controller never keeps calling a picker that is gone.
void GameTouchCtrl::OnDisable() {
    TouchInputCtrl* ctrl = TouchInputCtrl::instance();
    if (ctrl == nullptr) return;
    ctrl->released.RemoveListener<&GameTouchCtrl::OnRelease>(this);
    ctrl->dragged.RemoveListener<&GameTouchCtrl::OnDrag>(this);
    ctrl->tapped.RemoveListener<&GameTouchCtrl::OnTap>(this);
    ctrl->startedHold.RemoveListener<&GameTouchCtrl::OnHold>(this);
}

void GameTouchCtrl::OnTap(PointerActionInfo&) {}
void GameTouchCtrl::OnRelease(PointerActionInfo&) {}
void GameTouchCtrl::OnDrag(PointerActionInfo&) {}
void GameTouchCtrl::OnHold(PointerActionInfo&) {}

void GameTouchCtrl::Update() {
    GameLogic* logic = GameLogic::Instance();
    // A press made while isCanCliCk is false is dropped; nothing keeps it for a later frame.
    if (!logic->isCanCliCk || !platform::Input::GetMouseButtonDown(0)) return;
    // A press that a button or window took is not also a tap on the board beneath it.
    if (platform::Engine::Current().events().PressedOnUIThisFrame(platform::Input::primaryPointerId())) return;
    platform::Camera* camera = platform::Camera::main();
    if (!camera) return;
    const platform::Vector3 world = camera->ScreenToWorldPoint(platform::Input::mousePosition());
    for (platform::BoxCollider2D* hit : platform::Physics2D::OverlapPointAll({world.x, world.y})) {
        TileInfo* tile = hit->GetComponent<TileInfo>();
        // An ineligible tile is passed over rather than ending the search, so it cannot block an
        // eligible one later in the hits. Returning after the first take keeps one press from
        // taking two overlapping tiles.
        if (logic->IsEligible(tile)) {
            logic->TakeTile(tile);
            return;
        }
    }
}
