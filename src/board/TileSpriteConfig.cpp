/*
 * Turns names into pictures through the current engine's sprite store and back; an empty name or
 * no engine gives null.
 */
#include "board/TileSpriteConfig.h"

#include "platform/core/Engine.h"
#include "platform/pictures/Sprite.h"
#include "platform/pictures/SpriteStore.h"

Picture PictureByName(const std::string& name) {
    if (name.empty() || !platform::Engine::HasCurrent()) return nullptr;
    return platform::Engine::Current().sprites().Get(name);
}

const std::string& PictureName(Picture picture) {
    static const std::string none;
    return picture ? picture->name : none;
}
