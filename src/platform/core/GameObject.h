#pragma once
// A node of the scene tree: a name, a transform, an active flag, components and children.
// The scene owns roots, parents own children; nobody else deletes a game object. Destroy()
// takes the object out of the tree at once (weak references read as empty from then on)
// and frees its memory at the end of the frame, so raw pointers held during the current
// frame stay valid.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace platform {

class Component;
class Scene;

class GameObject : public Object {
public:
    explicit GameObject(std::string name);
    ~GameObject() override;

    std::string name;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Runs OnEnable / OnDisable (and a pending Awake) on the whole subtree as it changes.
    void SetActive(bool value);

    // Survives scene loads (only meaningful on a root).
    bool dontDestroyOnLoad = false;

    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    GameObject* GetChild(size_t index) const { return children_.at(index).get(); }
    // Moves this object under `newParent` (nullptr: a root of its scene). Keeps local values.
    void SetParent(GameObject* newParent);
    // Finds a descendant by a "/"-separated path of names ("panel/title"); inactive included.
    GameObject* Find(std::string_view path) const;
    // Finds the first descendant (depth first) with this name; inactive included.
    GameObject* FindDeep(std::string_view childName) const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    // Adds a component and runs its creation hooks now (Awake, then OnEnable if active).
    void Attach(std::unique_ptr<Component> component);
    // Adds without running hooks (used while a template is being built).
    Component* AttachSilently(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) out.push_back(t);
        for (const auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Creates an empty object under `parent`, or as a root of the active scene.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    static void Destroy(GameObject* object);
    static void DestroyComponent(Component* component);

    // Runs Awake/OnEnable for a freshly built subtree (templates call this once built).
    void RunCreationHooks();

private:
    friend class Scene;
    friend class SceneManager;
    friend class TemplateStore;
    void PropagateActive(bool nowActive);
    void RunDestroyHooks();
    std::unique_ptr<GameObject> DetachFromOwner();
    // This object and every one above it active, worked out once per TreeVersion.
    bool ChainActive() const;

    Transform transform_;
    bool activeSelf_ = true;
    mutable bool chainActive_ = false;
    mutable uint64_t chainVersion_ = 0;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace platform

template <class T>
T* platform::Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
