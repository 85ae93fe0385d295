#include "framework/BaseWindow.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/data/TemplateStore.h"

TS_REGISTER_COMPONENT(BaseWindow);

void BaseWindow::ShowWindow(const std::string& windowName) {
    if (auto standIn = m_StandIns.find(windowName); standIn != m_StandIns.end()) {
        const std::string shown = standIn->second;
        if (shown != windowName && !m_StandIns.contains(shown)) return ShowWindow(shown);
    }
    auto it = m_DicWindows.find(windowName);
    if (it != m_DicWindows.end() && it->second) {
        it->second->SetActive(true);
        return;
    }
    CreateWindow(windowName);
}

void BaseWindow::SetStandIn(const std::string& windowName, const std::string& standIn) {
    if (standIn.empty()) m_StandIns.erase(windowName);
    else m_StandIns[windowName] = standIn;
}

void BaseWindow::HideWindow(const std::string& windowName) {
    auto it = m_DicWindows.find(windowName);
    if (it != m_DicWindows.end() && it->second) it->second->SetActive(false);
}

platform::GameObject* BaseWindow::FindWindow(const std::string& windowName) const {
    auto it = m_DicWindows.find(windowName);
    return it == m_DicWindows.end() ? nullptr : it->second.Get();
}

void BaseWindow::CreateWindow(const std::string& windowName) {
    const std::string path = kTemplateFolder + windowName;
    // The template store logs a missing or broken file with its path. Nothing is
    // registered then, so the next ShowWindow of the name tries again. The error is not
    // thrown on: a merge that opens the result window must still finish its own steps.
    const platform::TemplateNode* node = platform::Engine::Current().templates().Load(path);
    if (!node) {
        platform::Log::Error("window \"" + windowName + "\" has no template at " + path);
        return;
    }
    // Templates are stored shown, so the window's creation and shown steps run now.
    platform::GameObject* window = platform::Engine::Current().templates().Instantiate(*node, nullptr);
    if (window) m_DicWindows[windowName] = window;
}
