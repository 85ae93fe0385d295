// The game screen controller's authored references: every screen root, button, text, bar,
// star picture and pointer is found by its name in the loaded scene, so a designer can
// move them around the layout freely.
#include "screens/GameView.h"

#include "platform/data/AuthoredFields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

TS_REGISTER_COMPONENT(GameView);

namespace {
// Logs a missing object and returns null instead of stopping, so code that uses the fields filled
// from here must test them first.
platform::GameObject* Named(const char* name) {
    platform::GameObject* go = platform::SceneManager::Current().FindByName(name);
    if (!go) platform::Log::Error(std::string("GameView: the scene has no object named \"") + name + "\"");
    return go;
}
template <class T>
T* NamedComponent(const char* name) {
    platform::GameObject* go = Named(name);
    T* c = go ? go->GetComponent<T>() : nullptr;
    // Reports only an object that exists without the component; a missing one was already logged
    // by Named, so each fault gives a single error.
    if (go && !c) platform::Log::Error(std::string("GameView: \"") + name + "\" lacks a " + T::kTypeName);
    return c;
}
}  // namespace

void GameView::ApplyAuthored(const platform::AuthoredFields& f) {
    // LevelMinutes reads one entry per block of 60 levels: level 60 gives index (60 - 1) / 60 = 0,
    // level 61 gives 1. Empty lists and non-positive entries are handled there, not here.
    totalMinutesToCompleteGame = f.GetFloats("totalMinutesToCompleteGame");
}

// Only looks things up. Start attaches the button listeners and reads the prop pointer's resting
// place from guideFinger, so these fields must be filled before it runs.
void GameView::Awake() {
    gameView = Named("gameView");
    tileBox = Named("tileBox");
    restView = Named("restView");
    home = Named("home");
    level = Named("level");
    bgImage = Named("bgImage");
    startBtn = NamedComponent<platform::Button>("startBtn");
    settingBtn = NamedComponent<platform::Button>("settingBtn");
    shopBtn = NamedComponent<platform::Button>("shopBtn");
    homeBtn = NamedComponent<platform::Button>("homeBtn");
    levelBtn = NamedComponent<platform::Button>("levelBtn");
    bgIamgeBtn = NamedComponent<platform::Button>("bgIamgeBtn");
    pauseGameBtn = NamedComponent<platform::Button>("pauseGameBtn");
    hintBtn = NamedComponent<platform::Button>("hintBtn");
    backstepBtn = NamedComponent<platform::Button>("backstepBtn");
    refreshBtn = NamedComponent<platform::Button>("refreshBtn");
    slider = NamedComponent<platform::Slider>("slider");
    currencyCount = NamedComponent<platform::Text>("currencyCount");
    completeLevel = NamedComponent<platform::Text>("completeLevel");
    hintCount = NamedComponent<platform::Text>("hintCount");
    backstepCount = NamedComponent<platform::Text>("backstepCount");
    refreshCount = NamedComponent<platform::Text>("refreshCount");
    guideFinger = Named("guideFinger");
    guideFinger2 = Named("guideFinger2");
    // The star pictures for 0 to 3 stars are the children of "starList", in order.
    starList.clear();
    // ShowStars uses the star count as the index into this list, so child 2 must be the picture
    // for two stars; reordering the children changes what is shown. The pointers are borrowed from
    // the scene's objects.
    if (platform::GameObject* stars = Named("starList"))
        for (const auto& child : stars->children()) starList.push_back(child.get());
    RegisterWithBoard();
}
