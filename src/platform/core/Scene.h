#pragma once
// The loaded scene and the scene that holds objects kept across loads. Loading a scene by
// name is deferred: it completes at the start of a later frame, after the current frame's
// handlers have finished with the old objects.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

namespace platform {

class Component;

class Scene {
public:
    explicit Scene(std::string n) : name(std::move(n)) {}
    std::string name;
    std::vector<std::unique_ptr<GameObject>> roots;
};

class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return persistent_; }

    // Starts loading a scene by name; the swap happens in ProcessPendingLoad.
    void LoadScene(const std::string& name);
    bool HasPendingLoad() const { return !pending_.empty(); }
    // Destroys every object not kept across loads and builds the new scene. Returns true
    // when a scene was loaded.
    bool ProcessPendingLoad();
    // Loads at once (start-up and tests).
    bool LoadSceneNow(const std::string& name);
    // A scene is built by a builder; the default builder reads assets/Scenes/<name>.json.
    using Builder = std::function<bool(const std::string& name)>;
    void SetBuilder(Builder b) { builder_ = std::move(b); }

    void AddRoot(std::unique_ptr<GameObject> object, Scene* scene = nullptr);
    void MarkDontDestroyOnLoad(GameObject* object);

    // Every root, persistent scene last, in creation order.
    template <class F>
    void ForEachRoot(F&& f) const {
        for (auto& r : active_->roots) f(r.get());
        for (auto& r : persistent_.roots) f(r.get());
    }
    template <class T>
    T* FindObjectOfType() const {
        T* found = nullptr;
        ForEachRoot([&](GameObject* root) {
            if (!found) found = root->GetComponentInChildren<T>(false);
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        ForEachRoot([&](GameObject* root) { root->GetComponentsInChildren<T>(out, false); });
        return out;
    }
    template <class T>
    T* FindObjectOfTypeIncludingInactive() const {
        T* found = nullptr;
        ForEachRoot([&](GameObject* root) {
            if (!found) found = root->GetComponentInChildren<T>(true);
        });
        return found;
    }
    GameObject* FindRoot(std::string_view name) const;
    // The first object of that name anywhere in the loaded scenes (depth first), inactive included.
    GameObject* FindByName(std::string_view name) const;

    void Bury(std::unique_ptr<GameObject> object);
    void Bury(std::unique_ptr<Component> component);
    void FlushGraveyard();
    void DestroyAll();  // every object, persistent ones included (shutdown, tests)

    static SceneManager& Current();

private:
    std::unique_ptr<Scene> active_;
    Scene persistent_{"DontDestroyOnLoad"};
    std::string pending_;
    Builder builder_;
    std::vector<std::unique_ptr<GameObject>> buriedObjects_;
    std::vector<std::unique_ptr<Component>> buriedComponents_;
};

}  // namespace platform
