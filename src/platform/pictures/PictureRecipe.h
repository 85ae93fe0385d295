#pragma once
// One picture recipe as authored in assets/pictures/*.json: what to draw, not the pixels.
// A recipe is read and checked once when its file loads, so drawing it later cannot meet a
// missing field; every field has a default and the kind decides which fields matter.
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

struct PictureShadow {
    float dx = 0;
    float dy = 4;
    float blur = 6;
    Color color{0, 0, 0, 0.3f};
};

struct PictureRecipe {
    std::string name;        // unique within a book; empty for the parts of a "layers" recipe
    std::string kind;        // roundrect, circle, ring, arc, star, polygon, stroke, emoji, gradient, rays, layers, picture
    std::string file;        // the file it came from, for error messages
    std::string where;       // path of the recipe inside the file, e.g. "coin.layers[2]"
    int w = 0;               // size in px; 0 inside "layers" means the parent's size
    int h = 0;
    int x = 0;               // offset of a part inside its "layers" parent
    int y = 0;
    float margin = 0;        // keeps the shape this far from the picture's edge (room for a shadow)
    Color fill = Color::White();
    Color top = Color::White();     // vertical gradient; used when `hasGradient`
    Color bottom = Color::White();
    bool hasGradient = false;
    float radius = 0;        // corner radius (roundrect) or outer radius (circle kinds; 0 = fit)
    float border = 0;        // border width in px; 0 = none
    Color borderColor{0, 0, 0, 1};
    float width = 8;         // ring/arc/stroke thickness
    float from = 0;          // arc start and end, degrees clockwise from 12 o'clock
    float to = 270;
    int points = 5;          // star tips
    float inner = 0.5f;      // star valley radius over tip radius
    float rotation = 0;      // degrees clockwise (star, rays)
    std::vector<Vector2> path;  // polygon corners or stroke points, px
    bool closed = false;     // stroke joins its last point to the first
    std::string text;        // emoji text (UTF-8)
    int size = 80;           // emoji size in px
    int padding = 0;         // empty border around the emoji
    std::string pattern;     // gradient pattern: dots, stripes, waves, hills, bubbles, stars, or empty
    Color patternColor{1, 1, 1, 0.25f};
    float spacing = 60;      // pattern period in px at a width of 720 (patterns scale with w)
    int count = 12;          // rays: number of wedges
    std::string ref;         // "picture": name of another recipe of the book
    float opacity = 1;
    float cornerRadius = 0;  // rounded-corner mask applied to the finished picture
    bool hasShadow = false;
    PictureShadow shadow;
    std::vector<PictureRecipe> layers;
};

}  // namespace platform
