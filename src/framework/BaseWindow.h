#pragma once
// The window manager and the base of every window class. A window is made from its
// template ("Prefabs/Windows/" + name) the first time it is shown, kept for the run, and
// afterwards only shown and hidden. Each window object carries a dictionary of its own;
// only the one handed out by Instance() holds windows.
#include <map>
#include <string>

#include "framework/MonoSingleton.h"
#include "platform/core/ComponentRegistry.h"

class BaseWindow : public MonoSingleton<BaseWindow> {
    TS_COMPONENT(BaseWindow)
public:
    static constexpr const char* kTemplateFolder = "Prefabs/Windows/";

    std::map<std::string, platform::Ref<platform::GameObject>> m_DicWindows;
    std::map<std::string, std::string> m_StandIns;

    void ShowWindow(const std::string& windowName);
    // While another kind of play than the campaign's is on the board, the window the rules
    // open for a result is that play's own: showing `windowName` shows `standIn` instead.
    // An empty `standIn` ends it.
    void SetStandIn(const std::string& windowName, const std::string& standIn);
    void HideWindow(const std::string& windowName);
    // The window object of that name, or null before its first show.
    platform::GameObject* FindWindow(const std::string& windowName) const;

protected:
    void CreateWindow(const std::string& windowName);
};
