#pragma once
// Keeps a UI element at a fixed distance from an object of the world, wherever the camera
// fit puts that object on screen: the prop buttons sit just under the tile box on a tall
// phone and on a wide window alike, instead of at the screen's bottom edge far below it.
#include <string>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class WorldAnchor : public platform::Component {
    TS_COMPONENT(WorldAnchor)
public:
    std::string target;            // name of the world object followed
    platform::Vector2 offset;      // design pixels from the object's centre, y up

    // Authored: "target" (object name), "offset" ([x, y]).
    void ApplyAuthored(const platform::AuthoredFields& f) override;
    void OnEnable() override { Follow(); }
    void LateUpdate() override { Follow(); }

private:
    void Follow();
    platform::Ref<platform::GameObject> found_;
};
