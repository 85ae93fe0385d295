/*
 * Gives drawing code Canvas's own mapping for the context's screen, and gives graphics their
 * authored colour and raycast flag and a default hit test against their world rectangle.
 */
#include "platform/ui/Graphic.h"

#include "platform/data/AuthoredFields.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"

namespace platform {

Vector2 UiRenderContext::ToScreen(Vector3 p) const { return Canvas::ToScreen(p, screen); }
float UiRenderContext::scale() const { return Canvas::Scale(screen); }

void Graphic::ApplyAuthored(const AuthoredFields& f) {
    color = f.GetColor("color", color);
    raycastTarget = f.GetBool("raycastTarget", raycastTarget);
}

bool Graphic::HitTest(Vector2 p) const { return transform().WorldRect().Contains(p); }

}  // namespace platform
