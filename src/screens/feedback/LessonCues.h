#pragma once
// Words and a nudge for the guided lessons: while a lesson runs, one line over the board
// says what to do or what the prop does, and a tap on a tile the lesson holds back gives
// that tile a small shake instead of nothing at all.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform
class GameLogic;
class TileInfo;

class LessonCues : public platform::Component {
    TS_COMPONENT(LessonCues)
public:
    enum class Lesson { None, FirstTriple, Hint, Backstep, Refresh };
    static constexpr float kShakeSeconds = 0.24f;
    static constexpr float kShakeReach = 0.07f;  // world units

    // The lesson running now, read from the tutorial's own state.
    static Lesson Current(const GameLogic& logic);
    // The line shown for a lesson; empty for none.
    static std::string LineFor(Lesson lesson);

    // Authored: "lessonLine" (the object shown), "lessonText" (its text).
    void ApplyAuthored(const platform::AuthoredFields& f) override;
    void Start() override;
    void Update() override;

    // The tap's tile, when the lesson holds it back (null when the tap was taken or missed).
    static TileInfo* HeldBackTile(const GameLogic& logic, Lesson lesson);
    static void Shake(TileInfo& tile);

private:
    platform::Ref<GameLogic> logic_;
    platform::GameObject* line_ = nullptr;
    platform::Text* text_ = nullptr;
    std::string lineName_ = "lessonLine";
    std::string textName_ = "lessonText";
    Lesson shown_ = Lesson::None;
};
