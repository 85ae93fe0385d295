#pragma once
// The game screen's warnings: when the tray is one tile short of full its frame glows red
// and pulses; when the countdown is in its last fifth the timer bar turns red, pulses and a
// soft tick sounds each second. Pulses stay still with reduced motion; ticks obey the
// sound switch.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"

namespace platform {
class GameObject;
class SpriteRenderer;
class UIImage;
}  // namespace platform
class GameLogic;
class GameView;

class DangerCues : public platform::Component {
    TS_COMPONENT(DangerCues)
public:
    static constexpr float kPulseSeconds = 0.9f;
    static constexpr const char* kGlowPicture = "tray_glow";
    static constexpr const char* kDangerFill = "loading_fill_danger";

    void Start() override;
    void Update() override;

    bool trayGlowing() const { return trayDanger_; }
    bool timerWarning() const { return timeDanger_; }
    platform::SpriteRenderer* glow() const { return glow_; }

private:
    void SetTrayDanger(bool on);
    void SetTimeDanger(bool on);
    void TickEachSecond(float remain);

    platform::Ref<GameLogic> logic_;
    platform::Ref<GameView> view_;
    platform::SpriteRenderer* glow_ = nullptr;
    platform::UIImage* fill_ = nullptr;
    platform::GameObject* bar_ = nullptr;
    std::string calmFill_;
    bool trayDanger_ = false;
    bool timeDanger_ = false;
    int lastTickSecond_ = -1;
};
