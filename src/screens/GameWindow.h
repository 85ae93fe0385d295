#pragma once
// A window of the game: a BaseWindow that also answers the desktop keys. Escape asks the
// window to step back (close, continue); Enter presses its main button. Windows that need
// a decision (the result, the reward) keep their default and ignore Escape.
#include <functional>
#include <string>

#include "framework/BaseWindow.h"

namespace platform {
class Button;
class Text;
class UIImage;
class GameObject;
}  // namespace platform

class GameWindow : public BaseWindow {
public:
    virtual void OnBackKey() {}
    virtual void OnMainKey() {}

protected:
    // Authored parts of the window, found by name below its root; a missing one is
    // reported and the window works without it.
    platform::GameObject* Part(const char* name) const;
    platform::Button* ButtonPart(const char* name) const;
    platform::Text* TextPart(const char* name) const;
    platform::UIImage* ImagePart(const char* name) const;
    // Attaches a handler of this window to a button.
    template <class W>
    void Wire(platform::Button* button, void (W::*handler)()) {
        if (button) AddClick(button, [this, handler] { (static_cast<W*>(this)->*handler)(); });
    }

private:
    void AddClick(platform::Button* button, std::function<void()> listener);
};
