/*
 * Turns a frame's input into calls on the UI components under each pointer. Process feeds presses,
 * moves and releases through Deliver; Raycast finds the top-most hit, FindUpwards the object that
 * handles it, and Send makes the guarded calls. Between events pointers_ holds, per pointer id,
 * the targets chosen at the press, so drags and the release go to those objects wherever the
 * pointer is by then. They are held as Refs because a handler may destroy them.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/HookGuard.h"
#include "platform/core/Input.h"
#include "platform/pictures/RenderSystem.h"
#include "platform/core/Time.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiClip.h"

namespace platform {
namespace {

Vector2 ToCanvas(Vector2 screen) {
    return Canvas::FromScreen(screen, Engine::Current().screenSize());
}

template <class H>
bool Handles(const GameObject& object) {
    // A disabled handler does not count, so FindUpwards goes on to the parent instead of stopping
    // at an object that would not react.
    for (const auto& c : object.components())
        if (c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
    return false;
}

// The nearest object from `from` upwards (itself included) with an active handler of H.
template <class H>
GameObject* FindUpwards(GameObject* from) {
    for (GameObject* o = from; o != nullptr; o = o->parent())
        if (o->IsAlive() && Handles<H>(*o)) return o;
    return nullptr;
}

// Tells every active handler of H on the object. The handler list is taken first because
// a handler may add or destroy components of its own object.
template <class H, class F>
void Send(GameObject* object, const char* hook, F&& call) {
    if (object == nullptr || !object->IsAlive()) return;
    std::vector<Ref<Component>> targets;
    for (const auto& c : object->components())
        if (dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
    for (const Ref<Component>& ref : targets) {
        Component* c = ref.Get();
        // Checked right before each call, since an earlier handler in this list may have destroyed
        // or disabled this one.
        if (c == nullptr || !c->isActiveAndEnabled()) continue;
        GuardHook(*c, hook, [&] { call(*dynamic_cast<H*>(c)); });
    }
}

bool IsHit(Graphic& g, Vector2 canvasPoint) {
    // HitTest looks only at the element itself; the clip check keeps a row scrolled out of its
    // list from being hit.
    return g.IsAlive() && g.raycastTarget && g.isActiveAndEnabled() && g.HitTest(canvasPoint) &&
           UiClip::Visible(g.gameObject(), canvasPoint);
}

}  // namespace

GameObject* EventSystem::Raycast(Vector2 screenPoint) {
    if (!Engine::HasCurrent()) return nullptr;
    std::vector<Graphic*> graphics;
    RenderSystem::CollectGraphics(Engine::Current().scenes(), graphics);
    const Vector2 canvasPoint = ToCanvas(screenPoint);
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it)
        if (IsHit(**it, canvasPoint)) return &(*it)->gameObject();
    return nullptr;
}

void EventSystem::Process(const Input& input) {
    if (!Engine::HasCurrent()) return;
    ForgetLiftedFingers();
    bool fingerEvents = false;
    for (const PointerEvent& e : input.events) {
        fingerEvents = fingerEvents || e.pointerId != -1;
        Deliver(e);
    }
    // Input may list only the mouse among its pointer events; fingers are then read from
    // the touches, whose phases say the same thing once per frame.
    if (!fingerEvents)
        for (const PointerEvent& e : FingerEventsFromTouches(input)) Deliver(e);
    if (!fingerEvents) ReleaseVanishedFingers(input);
    if (input.wheel != 0) OnWheel(input.pointer, {0, input.wheel});
}

std::vector<PointerEvent> EventSystem::FingerEventsFromTouches(const Input& input) {
    std::vector<PointerEvent> out;
    for (const Touch& t : input.touches) {
        switch (t.phase) {
            case TouchPhase::Began: out.push_back({PointerEvent::Kind::Down, t.fingerId, t.position}); break;
            case TouchPhase::Moved: out.push_back({PointerEvent::Kind::Move, t.fingerId, t.position}); break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled: out.push_back({PointerEvent::Kind::Up, t.fingerId, t.position}); break;
            case TouchPhase::Stationary: break;
        }
    }
    return out;
}

// A finger that went down and up within one frame shows only as begun; when it is gone
// from the touches on the next frame, its press ends where it was last seen.
void EventSystem::ReleaseVanishedFingers(const Input& input) {
    std::vector<int> vanished;
    for (const auto& [id, p] : pointers_) {
        // The mouse is not judged by the touches, or a held button would be released here for want
        // of one. A finger whose Ended was delivered is no longer down, so it is not released
        // twice.
        if (id == -1 || !p.down) continue;
        const bool present = std::any_of(input.touches.begin(), input.touches.end(),
                                         [id = id](const Touch& t) { return t.fingerId == id; });
        if (!present) vanished.push_back(id);
    }
    for (int id : vanished) OnUp(id, pointers_[id].screen);
}

void EventSystem::Deliver(const PointerEvent& e) {
    switch (e.kind) {
        case PointerEvent::Kind::Down: OnDown(e.pointerId, e.position); break;
        case PointerEvent::Kind::Move: OnMove(e.pointerId, e.position); break;
        case PointerEvent::Kind::Up: OnUp(e.pointerId, e.position); break;
    }
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && Raycast(it->second.screen) != nullptr;
}

bool EventSystem::PressedOnUIThisFrame(int pointerId) const {
    auto it = pressOnUiFrame_.find(pointerId);
    // Compared by frame number, so an old press stops counting by itself and its entry needs no
    // clearing.
    return it != pressOnUiFrame_.end() && it->second == Time::frameCount();
}

void EventSystem::ForgetLiftedFingers() {
    std::erase_if(pointers_, [](const auto& entry) { return entry.second.liftedEarlier; });
}

PointerEventData EventSystem::MakeData(int id, const Pointer& p, Vector2 screen) const {
    PointerEventData data;
    data.pointerId = id;
    data.position = screen;
    data.canvasPosition = ToCanvas(screen);
    data.pressPosition = p.pressScreen;
    data.pointerPress = p.pressed.Get();
    data.hitObject = p.hitAtPress.Get();
    data.dragging = p.dragging;
    return data;
}

void EventSystem::OnDown(int id, Vector2 screen) {
    Pointer& p = pointers_[id];
    // Starts clean: a finger id used again would otherwise keep its liftedEarlier mark and be
    // forgotten while held down.
    p = Pointer{};
    p.screen = p.pressScreen = screen;
    p.lastCanvas = ToCanvas(screen);
    p.down = true;
    GameObject* hit = Raycast(screen);
    p.hitAtPress = hit;
    if (hit) pressOnUiFrame_[id] = Time::frameCount();
    p.clickTarget = FindUpwards<IPointerClickHandler>(hit);
    p.dragTarget = FindUpwards<IDragHandler>(hit);
    GameObject* pressed = FindUpwards<IPointerDownHandler>(hit);
    // With no press handler the click target stands in, so pointerPress is set and OnPointerUp can
    // still reach it; the Send below then gets null and does nothing.
    p.pressed = pressed ? pressed : p.clickTarget.Get();
    const PointerEventData data = MakeData(id, p, screen);
    Send<IPointerDownHandler>(pressed, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::OnMove(int id, Vector2 screen) {
    Pointer& p = pointers_[id];
    p.screen = screen;
    const Vector2 canvas = ToCanvas(screen);
    const Vector2 delta = canvas - p.lastCanvas;
    p.lastCanvas = canvas;
    GameObject* drag = p.dragTarget.Get();
    if (!p.down || drag == nullptr) return;
    PointerEventData data = MakeData(id, p, screen);
    data.delta = delta;
    if (!p.dragging) {
        // Measured straight from the press in design pixels: at a scale of 1.5, 12 screen pixels
        // are exactly 8 and can still be a click, while 15 are 10 and start a drag.
        if ((canvas - ToCanvas(p.pressScreen)).Length() <= kDragThreshold) return;
        // Past the threshold the gesture is a drag: the click it might have been is off.
        p.dragging = data.dragging = true;
        p.clickTarget = nullptr;
        Send<IBeginDragHandler>(drag, "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    }
    // The target is read again because OnBeginDrag may have destroyed it. The first OnDrag comes
    // with the same move and carries only that move's delta: after a press at 0, moves to 5 and
    // then 10 give a first delta of 5, not 10.
    Send<IDragHandler>(p.dragTarget.Get(), "OnDrag", [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::OnUp(int id, Vector2 screen) {
    Pointer& p = pointers_[id];
    p.screen = screen;
    p.lastCanvas = ToCanvas(screen);
    // Marked rather than erased, so the last position can still be asked for until the next
    // Process; the mouse stays, having a position without a press.
    if (id != -1) p.liftedEarlier = true;
    if (!p.down) return;
    p.down = false;
    const PointerEventData data = MakeData(id, p, screen);
    Send<IPointerUpHandler>(p.pressed.Get(), "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* click = p.clickTarget.Get();
    // A click needs the release to lead up to the same object as the press, so pressing a button's
    // label and letting go on its picture counts. The raycast comes after OnPointerUp, so a
    // graphic its handlers disabled can no longer be hit.
    if (!p.dragging && click != nullptr && FindUpwards<IPointerClickHandler>(Raycast(screen)) == click)
        Send<IPointerClickHandler>(click, "OnPointerClick", [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (p.dragging)
        Send<IEndDragHandler>(p.dragTarget.Get(), "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    p.pressed = p.clickTarget = p.dragTarget = p.hitAtPress = nullptr;
    p.dragging = false;
}

void EventSystem::OnWheel(Vector2 screen, Vector2 steps) {
    GameObject* target = FindUpwards<IScrollHandler>(Raycast(screen));
    if (target == nullptr) return;
    // Makes the mouse's entry when there is none yet; a press in progress keeps its targets.
    Pointer& p = pointers_[-1];
    p.screen = screen;
    PointerEventData data = MakeData(-1, p, screen);
    data.scrollDelta = steps;
    Send<IScrollHandler>(target, "OnScroll", [&](IScrollHandler& h) { h.OnScroll(data); });
}

}  // namespace platform
