#include "board/GameTouchCtrl.h"

#include "board/GameLogic.h"
#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Physics2D.h"

TS_REGISTER_COMPONENT(GameTouchCtrl);

void GameTouchCtrl::Update() {
    GameLogic* logic = GameLogic::Instance();
    if (!logic->isCanCliCk || !platform::Input::GetMouseButtonDown(0)) return;
    platform::Camera* camera = platform::Camera::main();
    if (!camera) return;
    const platform::Vector3 world = camera->ScreenToWorldPoint(platform::Input::mousePosition());
    for (platform::BoxCollider2D* hit : platform::Physics2D::OverlapPointAll({world.x, world.y})) {
        TileInfo* tile = hit->GetComponent<TileInfo>();
        if (logic->IsEligible(tile)) {
            logic->TakeTile(tile);
            return;
        }
    }
}
