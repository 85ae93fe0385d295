#pragma once
// The face-picture data asset: group g serves levels 60g + 1 to 60g + 60. Pictures are
// named; a face is looked up by its name (restored tiles find theirs that way).
#include <string>
#include <vector>

namespace platform {
struct Sprite;
}
using Picture = const platform::Sprite*;

class TileSpriteGroup {
public:
    std::vector<std::string> tileSprite;  // picture names, in authored order

    template <class V>
    void Reflect(V& v) {
        v("tileSprite", tileSprite);
    }
};

class TileSpriteConfig {
public:
    std::vector<TileSpriteGroup> tileSpriteGroups;

    template <class V>
    void Reflect(V& v) {
        v("tileSpriteGroups", tileSpriteGroups);
    }
};

// The picture of a name (made on first use), or none when no recipe has it.
Picture PictureByName(const std::string& name);
// The name of a picture ("" for none).
const std::string& PictureName(Picture picture);
