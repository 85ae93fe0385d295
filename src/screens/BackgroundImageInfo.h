#pragma once
// One authored background: its number (from 1, entry n - 1 of the list), the level that
// unlocks it, and the names of its thumbnail and full picture.
#include <cstdint>
#include <string>

class BackgroundImageInfo {
public:
    int32_t bgId = 0;
    int32_t unlockLevel = 0;
    std::string bgSpriteIcon;
    std::string bgSpriteImage;

    template <class V>
    void Reflect(V& v) {
        v("bgId", bgId);
        v("unlockLevel", unlockLevel);
        v("bgSpriteIcon", bgSpriteIcon);
        v("bgSpriteImage", bgSpriteImage);
    }
};
