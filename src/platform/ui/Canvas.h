#pragma once
// platform/ui, the interface over the scene: canvas, images, texts, buttons, lists, pointer routing.
//
// The root of a UI tree drawn over the world. UI positions are design pixels of the
// 720 x 1280 portrait design, origin at the screen centre, y up. The design is scaled to fit
// the screen whole; on other shapes the canvas grows past it, and anchors place elements
// against the real screen edges.
#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Math.h"

namespace platform {

class Canvas : public Component {
    TS_COMPONENT(Canvas)
public:
    static constexpr float kDesignWidth = 720;
    static constexpr float kDesignHeight = 1280;

    int sortingOrder = 0;  // higher canvases are drawn above and hit first

    void ApplyAuthored(const AuthoredFields& f) override;

    // Screen pixels per design pixel.
    static float Scale(Vector2Int screen);
    // Image pixels per design pixel that pictures and glyphs are made at for that screen:
    // the screen's scale in steps of an eighth (a window dragged to a new size makes a few
    // sets of pictures, not one per pixel), never below 1 nor above 4.
    static float PictureScale(Vector2Int screen);
    // The canvas size in design pixels for that screen (at least the design size).
    static Vector2 DesignSize(Vector2Int screen);
    // Canvas point (design px, centre origin, y up) to screen pixels (top-left origin, y down).
    static Vector2 ToScreen(Vector3 canvasPoint, Vector2Int screen);
    static Vector2 FromScreen(Vector2 screenPoint, Vector2Int screen);
};

}  // namespace platform
