#pragma once
// Sits on the scene's orthographic camera and makes a layout designed for a 720 x 1280
// portrait screen fit screens of other shapes. On a screen narrower for its height than the
// design it enlarges the view until the full design width shows; on one as wide or wider it
// leaves the camera alone, so the design height fills the screen and more of the sides shows.
//
// The fit is made when the component is created and again whenever the window changes shape
// (desktop windows can be resized), always from the camera's authored size, so the board
// stays whole in any window.
#include "platform/core/Camera.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class CameraCtrl : public platform::Component {
    TS_COMPONENT(CameraCtrl)
public:
    int designWidth = 720;    // pixels of the layout's design screen
    int designHeight = 1280;
    // The camera's authored orthographic size, taken at creation; every fit starts from it.
    float m_InitialSize = 0;

    // The camera on this object, or null when there is none.
    platform::Camera* GetCamera() const { return m_Camera.Get(); }

    void ApplyAuthored(const platform::AuthoredFields& fields) override;
    void Awake() override;
    void Update() override;

    // Widens the camera's current view when the screen is narrower than the design.
    void AdaptScreen();

private:
    void FitFromInitialSize(platform::Vector2Int screen);
    static bool Usable(platform::Vector2Int screen) { return screen.x > 0 && screen.y > 0; }

    platform::Ref<platform::Camera> m_Camera;
    platform::Vector2Int fittedScreen_;  // the screen size of the last fit; {0, 0} before any
};
