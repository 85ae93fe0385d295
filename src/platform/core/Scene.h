#pragma once
// The loaded scene and the scene that holds objects kept across loads. Loading a scene by
// name is deferred: it completes at the start of a later frame, after the current frame's
// handlers have finished with the old objects.
#include <cstddef>
#include <cstdint>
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
    // The searches walk the whole tree; their answers are kept for as long as the tree
    // stands still (TreeVersion), which is what almost every frame asks them in.
    template <class T>
    T* FindObjectOfType() const {
        Found& f = FoundFor(SlotOf<T, 0>());
        if (f.version != TreeVersion::Now()) {
            T* found = nullptr;
            ForEachRoot([&](GameObject* root) {
                if (!found) found = root->GetComponentInChildren<T>(false);
            });
            f.first = static_cast<void*>(found);
            f.version = TreeVersion::Now();
        }
        return static_cast<T*>(f.first);
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        Found& f = FoundFor(SlotOf<T, 1>());
        if (f.version != TreeVersion::Now()) {
            std::vector<T*> out;
            ForEachRoot([&](GameObject* root) { root->GetComponentsInChildren<T>(out, false); });
            f.all.assign(out.begin(), out.end());
            f.version = TreeVersion::Now();
            return out;
        }
        std::vector<T*> out;
        out.reserve(f.all.size());
        for (void* p : f.all) out.push_back(static_cast<T*>(p));
        return out;
    }
    template <class T>
    T* FindObjectOfTypeIncludingInactive() const {
        Found& f = FoundFor(SlotOf<T, 2>());
        if (f.version != TreeVersion::Now()) {
            T* found = nullptr;
            ForEachRoot([&](GameObject* root) {
                if (!found) found = root->GetComponentInChildren<T>(true);
            });
            f.first = static_cast<void*>(found);
            f.version = TreeVersion::Now();
        }
        return static_cast<T*>(f.first);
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
    // A search's last answer and the tree version it was found at (0: never searched).
    struct Found {
        uint64_t version = 0;
        void* first = nullptr;
        std::vector<void*> all;
    };
    // One slot for each search of each type, numbered as first used.
    static size_t NextSlot() {
        static size_t next = 0;
        return next++;
    }
    template <class T, int Search>
    static size_t SlotOf() {
        static const size_t slot = NextSlot();
        return slot;
    }
    Found& FoundFor(size_t slot) const {
        if (slot >= found_.size()) found_.resize(slot + 1);
        return found_[slot];
    }

    mutable std::vector<Found> found_;
    std::unique_ptr<Scene> active_;
    Scene persistent_{"DontDestroyOnLoad"};
    std::string pending_;
    Builder builder_;
    std::vector<std::unique_ptr<GameObject>> buriedObjects_;
    std::vector<std::unique_ptr<Component>> buriedComponents_;
};

}  // namespace platform
