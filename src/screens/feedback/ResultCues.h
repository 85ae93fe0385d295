#pragma once
// The result window's sound and show: a win sting and the earned stars flying in one by
// one, each with its chime, or the loss sting. It sits on the result window beside the
// window's own component and reads the outcome that component has just shown.
#include <map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Math.h"

namespace platform {
class GameObject;
}

class ResultCues : public platform::Component {
    TS_COMPONENT(ResultCues)
public:
    static constexpr float kFirstStarSeconds = 0.35f;
    static constexpr float kStarStepSeconds = 0.35f;
    static constexpr float kStarFlySeconds = 0.4f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The filled stars of the star picture now shown, in order.
    std::vector<platform::GameObject*> EarnedStars() const;

private:
    // Every star's authored place, taken once: a flight cut short must not move it.
    std::map<platform::GameObject*, platform::Vector3> places_;
};
