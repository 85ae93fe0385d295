/*
 * Works out each frame which guided lesson is running, from the board's flags and the saved
 * tutorial flags, and keeps the line of text in step with it. The line is touched only when the
 * lesson changes, with shown_ as the memory of the last one. While a lesson runs and motion is not
 * reduced, the same frame's press is tested against the board, and a tile the lesson holds back is
 * shaken. Authored names must be applied before Start, which looks the objects up once.
 */
#include "screens/feedback/LessonCues.h"

#include "board/GameLogic.h"
#include "persistence/AppConst.h"
#include "platform/data/AuthoredFields.h"
#include "platform/core/BoxCollider2D.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Physics2D.h"
#include "platform/core/Scene.h"
#include "platform/core/Tween.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "screens/GameView.h"
#include "screens/feedback/MotionSetting.h"

TS_REGISTER_COMPONENT(LessonCues);

LessonCues::Lesson LessonCues::Current(const GameLogic& logic) {
    // Any nonzero value ends every lesson, whatever the level.
    if (AppConst::IsGuide != 0) return Lesson::None;
    switch (logic.playerLevel) {
        case 1: {
            // From the moment the lesson tiles are chosen until the three have merged.
            const bool done = logic.isGuideTile3 && logic.waitingToMergeTileList.empty();
            return !logic.guideTiles.empty() && !done ? Lesson::FirstTriple : Lesson::None;
        }
        case 2:
            // Runs from the moment the board raises its flag until the saved one leaves 0; the
            // next two lessons follow the same pattern.
            return logic.isGuideHint && AppConst::IsGuideHint == 0 ? Lesson::Hint : Lesson::None;
        case 3:
            return logic.isGuideBackstep && AppConst::IsGuideBackstep == 0 ? Lesson::Backstep : Lesson::None;
        case 4:
            return logic.isGuideRefresh && AppConst::IsGuideRefresh == 0 ? Lesson::Refresh : Lesson::None;
        default:
            return Lesson::None;
    }
}

std::string LessonCues::LineFor(Lesson lesson) {
    switch (lesson) {
        case Lesson::FirstTriple: return "Tap three of the same to clear them";
        case Lesson::Hint: return "Hint takes a matching tile for you";
        case Lesson::Backstep: return "Undo puts your last tile back";
        case Lesson::Refresh: return "Shuffle deals the board's faces anew";
        case Lesson::None: break;
    }
    return "";
}

void LessonCues::ApplyAuthored(const platform::AuthoredFields& f) {
    lineName_ = f.GetString("lessonLine", lineName_);
    textName_ = f.GetString("lessonText", textName_);
}

void LessonCues::Start() {
    logic_ = GameLogic::Instance();
    platform::SceneManager& scenes = platform::SceneManager::Current();
    line_ = scenes.FindByName(lineName_);
    if (platform::GameObject* go = scenes.FindByName(textName_)) text_ = go->GetComponent<platform::Text>();
    // Matches shown_, which starts as None: Update acts only on a change, so a line left visible
    // here would stay up until a lesson had come and gone.
    if (line_) line_->SetActive(false);
}

void LessonCues::Update() {
    GameLogic* logic = logic_.Get();
    if (!logic) return;
    const GameView* view = GameView::Of(*logic);
    // Off the game screen the lesson counts as None, which also hides the line; it returns when
    // the view is active again and the flags still hold.
    const bool onScreen = view && view->gameView && view->gameView->activeInHierarchy();
    const Lesson lesson = onScreen ? Current(*logic) : Lesson::None;
    if (lesson != shown_) {
        shown_ = lesson;
        if (text_) text_->SetText(LineFor(lesson));
        if (line_) line_->SetActive(lesson != Lesson::None);
    }
    // Reduced motion drops only the shake; the words above have already been updated.
    if (lesson == Lesson::None || MotionSetting::Reduced()) return;
    if (TileInfo* tile = HeldBackTile(*logic, lesson)) Shake(*tile);
}

TileInfo* LessonCues::HeldBackTile(const GameLogic& logic, Lesson lesson) {
    if (!platform::Input::GetMouseButtonDown(0)) return nullptr;
    // A press on a button or a window is not a tap on the board.
    if (platform::Engine::Current().events().PressedOnUIThisFrame(platform::Input::primaryPointerId())) return nullptr;
    platform::Camera* camera = platform::Camera::main();
    if (!camera) return nullptr;
    const platform::Vector3 world = camera->ScreenToWorldPoint(platform::Input::mousePosition());
    for (platform::BoxCollider2D* hit : platform::Physics2D::OverlapPointAll({world.x, world.y})) {
        TileInfo* tile = hit->GetComponent<TileInfo>();
        // These hits are passed over rather than ending the search, so another tile under the same
        // point can still answer.
        if (!tile || !tile->IsAlive() || tile->isUperFloorPlacedTile || logic.CheckTileIsInTileBox(tile)) continue;
        // A prop lesson holds every tile until its button is pressed; the first lesson
        // holds all but the tile its pointer shows.
        const bool taken = logic.isCanCliCk && logic.IsEligible(tile);
        // The first hit that gets this far decides. In the first lesson a clickable, eligible tile
        // gives null, so the shake does not compete with the tile's own move; in the hint lesson
        // that same tile is returned and shakes.
        return lesson == Lesson::FirstTriple && taken ? nullptr : tile;
    }
    return nullptr;
}

// Side to side around the tile's place on the board, ending exactly there, so taps in
// quick succession never walk it away.
void LessonCues::Shake(TileInfo& tile) {
    // Taken from curPos, not from the transform, which may be off its place in the middle of an
    // earlier shake.
    const platform::Vector3 home = tile.curPos;
    const platform::Vector3 side{kShakeReach, 0, 0};
    platform::SequenceHandle shake = platform::Sequence();
    // Four equal legs of 0.06 s, at offsets +0.07, -0.07, +0.035 and 0, so the swing shrinks
    // before it stops.
    const float leg = kShakeSeconds / 4;
    shake.Append(platform::DOMove(tile.transform(), home + side, leg));
    shake.Append(platform::DOMove(tile.transform(), home - side, leg));
    shake.Append(platform::DOMove(tile.transform(), home + side * 0.5f, leg));
    shake.Append(platform::DOMove(tile.transform(), home, leg));
}
