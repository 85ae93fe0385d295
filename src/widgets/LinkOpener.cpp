/*
 * Offers the address to the engine's backend first and falls back to a window that shows it.
 */
#include "widgets/LinkOpener.h"

#include "framework/BaseWindow.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"

bool LinkOpener::Open(const std::string& url) {
    if (!platform::Engine::HasCurrent()) return false;
    if (platform::Engine::Current().backend().OpenURL(url)) return true;
    if (url.empty()) return false;  // nothing authored: no address to show either
    BaseWindow* windows = BaseWindow::Instance();
    windows->ShowWindow(kWindow);
    platform::GameObject* window = windows->FindWindow(kWindow);
    // Each step passes a null on, so a missing window, object or text all end in the log line,
    // which still carries the address.
    platform::GameObject* line = window ? window->FindDeep(kAddressText) : nullptr;
    platform::Text* text = line ? line->GetComponent<platform::Text>() : nullptr;
    if (text) text->SetText(url);
    else platform::Log::Error(std::string(kWindow) + " has no \"" + kAddressText + "\" text; the address was " + url);
    return false;
}
