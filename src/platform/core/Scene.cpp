/*
 * Keeps the root objects of two scenes, the active one and a persistent one, and replaces the
 * active one's contents on a load. A requested name waits in pending_ until ProcessPendingLoad
 * hands it to LoadSceneNow, which empties the active scene and has a builder fill it again.
 * Destroyed objects handed to Bury stay allocated until FlushGraveyard, so pointers to them remain
 * usable until then.
 */
#include "platform/core/Scene.h"

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/data/TemplateStore.h"

namespace platform {

// Starts with an unnamed empty scene, so active_ can be dereferenced before the first load.
SceneManager::SceneManager() : active_(std::make_unique<Scene>("")) {}

SceneManager::~SceneManager() {
    // Objects may still hold refs to each other; the hooks were run by DestroyAll.
    buriedComponents_.clear();
    buriedObjects_.clear();
}

SceneManager& SceneManager::Current() { return Engine::Current().scenes(); }

void SceneManager::LoadScene(const std::string& name) { pending_ = name; }

bool SceneManager::ProcessPendingLoad() {
    if (pending_.empty()) return false;
    std::string name;
    // Emptying pending_ before the load matters: a LoadScene call made by a destroy hook or the
    // builder is then kept for the next ProcessPendingLoad instead of being wiped.
    name.swap(pending_);
    return LoadSceneNow(name);
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    // Roots destroyed from the back, so a destroy hook that looks for siblings finds the
    // ones created before it still alive, as in creation order.
    while (!active_->roots.empty()) {
        // The loop relies on Destroy taking the root out of this list; otherwise it would never
        // end.
        GameObject* root = active_->roots.back().get();
        GameObject::Destroy(root);
    }
    active_->name = name;
    // By now the old objects are gone, so a failed build doesn't bring the previous scene back. A
    // builder that was set takes precedence over the engine's templates.
    bool ok = false;
    if (builder_) ok = builder_(name);
    else if (Engine::HasCurrent()) ok = Engine::Current().templates().BuildScene(name);
    if (!ok) Log::Error("scene \"" + name + "\" could not be loaded");
    return ok;
}

void SceneManager::AddRoot(std::unique_ptr<GameObject> object, Scene* scene) {
    Scene* target = scene ? scene : active_.get();
    object->scene_ = target;
    object->parent_ = nullptr;
    target->roots.push_back(std::move(object));
    // Makes the cached answers of the FindObject searches stale, so the next search sees the new
    // root.
    TreeVersion::Bump();
}

void SceneManager::MarkDontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    while (object->parent()) object = object->parent();
    object->dontDestroyOnLoad = true;
    // Already persistent: detaching and adding again would only move it to the end of the root
    // order.
    if (object->scene_ == &persistent_) return;
    if (std::unique_ptr<GameObject> owned = object->DetachFromOwner()) AddRoot(std::move(owned), &persistent_);
}

GameObject* SceneManager::FindRoot(std::string_view name) const {
    GameObject* found = nullptr;
    ForEachRoot([&](GameObject* r) {
        // ForEachRoot can't be stopped early, so the !found test is what keeps the first match.
        if (!found && r->name == name && r->IsAlive()) found = r;
    });
    return found;
}

GameObject* SceneManager::FindByName(std::string_view name) const {
    GameObject* found = nullptr;
    ForEachRoot([&](GameObject* r) {
        if (found || !r->IsAlive()) return;
        found = r->name == name ? r : r->FindDeep(name);
    });
    return found;
}

void SceneManager::Bury(std::unique_ptr<GameObject> object) { buriedObjects_.push_back(std::move(object)); }
void SceneManager::Bury(std::unique_ptr<Component> component) {
    buriedComponents_.push_back(std::move(component));
}

void SceneManager::FlushGraveyard() {
    // Freeing may not run hooks, so nothing can be buried while we clear.
    std::vector<std::unique_ptr<Component>> components;
    components.swap(buriedComponents_);
    std::vector<std::unique_ptr<GameObject>> objects;
    // Locals die in reverse order, so the buried objects are freed before the buried components.
    objects.swap(buriedObjects_);
}

void SceneManager::DestroyAll() {
    while (!active_->roots.empty()) GameObject::Destroy(active_->roots.back().get());
    while (!persistent_.roots.empty()) GameObject::Destroy(persistent_.roots.back().get());
    FlushGraveyard();
}

}  // namespace platform
