/*
 * Follows a named world object by projecting its position through the main camera to the screen,
 * converting that to canvas coordinates and adding the authored offset, on enable and again in
 * each late update.
 */
#include "screens/WorldAnchor.h"

#include "platform/data/AuthoredFields.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"

TS_REGISTER_COMPONENT(WorldAnchor);

void WorldAnchor::ApplyAuthored(const platform::AuthoredFields& f) {
    target = f.GetString("target", target);
    offset = f.GetVector2("offset", offset);
    if (target.empty()) f.ReportError("target", "names no world object; the element stays where it is authored");
}

void WorldAnchor::Follow() {
    if (target.empty() || !platform::Engine::HasCurrent()) return;
    platform::Camera* camera = platform::Camera::main();
    if (camera == nullptr) return;
    // Searches by name only while the reference is empty, so an object that appears later is
    // picked up on a later frame.
    if (!found_) found_ = platform::Engine::Current().scenes().FindByName(target);
    platform::GameObject* followed = found_.Get();
    if (followed == nullptr) return;
    const platform::Vector2Int screen = platform::Engine::Current().screenSize();
    if (screen.x <= 0 || screen.y <= 0) return;
    const platform::Vector2 onScreen = camera->WorldToScreenPoint(followed->transform().position());
    const platform::Vector2 canvas = platform::Canvas::FromScreen(onScreen, screen);
    // With y up, a canvas point of (400, 300) and an offset of (0, -80) put the element at (400,
    // 220).
    transform().SetPosition({canvas.x + offset.x, canvas.y + offset.y, 0});
}
