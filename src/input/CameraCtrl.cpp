/*
 * Scales an orthographic camera so the design width stays visible. Awake() records the starting
 * size and makes the first fit; Update() fits again when the screen size changes. Both go through
 * FitFromInitialSize(), which restores the recorded size before AdaptScreen() enlarges it.
 */
#include "input/CameraCtrl.h"

#include <string>

#include "platform/data/AuthoredFields.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

using platform::Vector2Int;

TS_REGISTER_COMPONENT(CameraCtrl);

namespace {
// Zero and negative values are reported and the field keeps its current value.
int ReadDesignSide(const platform::AuthoredFields& fields, const char* key, int fallback) {
    const int value = fields.GetInt(key, fallback);
    if (value > 0) return value;
    fields.ReportError(key, "must be a positive number of pixels; keeping " + std::to_string(fallback));
    return fallback;
}
}  // namespace

void CameraCtrl::ApplyAuthored(const platform::AuthoredFields& fields) {
    designWidth = ReadDesignSide(fields, "designWidth", designWidth);
    designHeight = ReadDesignSide(fields, "designHeight", designHeight);
}

void CameraCtrl::Awake() {
    m_Camera = GetComponent<platform::Camera>();
    if (!m_Camera) {
        platform::Log::Error("[Camera] CameraCtrl on \"" + gameObject().name + "\" has no Camera to fit");
        return;
    }
    m_InitialSize = m_Camera->orthographicSize;
    FitFromInitialSize(platform::Engine::Current().screenSize());
}

void CameraCtrl::Update() {
    if (!m_Camera) return;
    const Vector2Int screen = platform::Engine::Current().screenSize();
    // A minimised window reports no area; the last fit stays until it has one again.
    if (!Usable(screen) || screen == fittedScreen_) return;
    FitFromInitialSize(screen);
}

void CameraCtrl::FitFromInitialSize(Vector2Int screen) {
    // Starting again from the authored size keeps repeated fits from compounding.
    m_Camera->orthographicSize = m_InitialSize;
    AdaptScreen();
    // An unusable size is not recorded, so Update() fits as soon as a real one appears.
    if (Usable(screen)) fittedScreen_ = screen;
}

// Multiplies the current size, so calling it twice without restoring m_InitialSize enlarges the
// view twice.
void CameraCtrl::AdaptScreen() {
    platform::Camera* camera = m_Camera.Get();
    const Vector2Int screen = platform::Engine::Current().screenSize();
    if (!camera || !Usable(screen) || designWidth <= 0 || designHeight <= 0) return;
    const double designAspect = static_cast<double>(designWidth) / designHeight;
    const double screenAspect = static_cast<double>(screen.x) / screen.y;
    // For 720 x 1280 the design aspect is 0.5625. A 1080 x 2400 screen has 0.45, so the size grows
    // by 1.25, from 5 to 6.25 for instance, and the visible width stays 5.625.
    if (screenAspect < designAspect)
        camera->orthographicSize = static_cast<float>(designAspect / screenAspect * camera->orthographicSize);
}
