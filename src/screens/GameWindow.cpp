/*
 * Finds a window's authored parts by name and wires its buttons. The typed lookups pass through
 * Part and then ComponentOf, so a missing object and a missing component are logged separately and
 * both give null.
 */
#include "screens/GameWindow.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"

namespace {
template <class T>
T* ComponentOf(const GameWindow& window, platform::GameObject* go, const char* name) {
    // A null object was already reported by Part, so only an object without the component is
    // logged here.
    T* c = go ? go->GetComponent<T>() : nullptr;
    if (go && !c)
        platform::Log::Error(std::string(window.TypeName()) + ": \"" + name + "\" lacks a " + T::kTypeName);
    return c;
}
}  // namespace

platform::GameObject* GameWindow::Part(const char* name) const {
    platform::GameObject* go = gameObject().FindDeep(name);
    if (!go) platform::Log::Error(std::string(TypeName()) + ": the window has no part named \"" + name + "\"");
    return go;
}

platform::Button* GameWindow::ButtonPart(const char* name) const {
    return ComponentOf<platform::Button>(*this, Part(name), name);
}

platform::Text* GameWindow::TextPart(const char* name) const {
    return ComponentOf<platform::Text>(*this, Part(name), name);
}

platform::UIImage* GameWindow::ImagePart(const char* name) const {
    return ComponentOf<platform::UIImage>(*this, Part(name), name);
}

// Does not check the button; Wire does that before calling. Defined here because the header only
// forward-declares Button.
void GameWindow::AddClick(platform::Button* button, std::function<void()> listener) {
    button->onClick.AddListener(std::move(listener));
}
