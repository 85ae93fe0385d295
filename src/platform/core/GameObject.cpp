/*
 * Keeps a tree of objects, runs their components' hooks as activity changes, and takes objects and
 * components out of it. A parent owns its children and a scene its roots through unique_ptr, so
 * moving an object means detaching that pointer and handing it on. Activity depends on the whole
 * chain of parents and is cached against TreeVersion, so a change to activeSelf_ or parent_ needs
 * a Bump before activity is asked again. Destruction runs hooks first, then detaches, then passes
 * ownership to SceneManager.
 */
#include "platform/core/GameObject.h"

#include <algorithm>
#include <iterator>

#include "platform/core/Component.h"
#include "platform/core/HookGuard.h"
#include "platform/core/Scene.h"

namespace platform {

GameObject::GameObject(std::string n) : name(std::move(n)), transform_(*this) {}

GameObject::~GameObject() {
    // Children and components go with their owner; their hooks already ran in Destroy().
    children_.clear();
    components_.clear();
}

// The cached chain holds only activeSelf_ flags, so being alive is asked afresh.
bool GameObject::activeInHierarchy() const { return ChainActive() && IsAlive(); }

bool GameObject::ChainActive() const {
    // Asked for every component of a large board each frame; while the tree stands still the
    // walk to the root is made once, and siblings share their parent's answer.
    if (chainVersion_ != TreeVersion::Now()) {
        chainActive_ = activeSelf_ && (!parent_ || parent_->ChainActive());
        chainVersion_ = TreeVersion::Now();
    }
    return chainActive_;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = AttachSilently(std::move(component));
    if (!activeInHierarchy()) return;
    // Set before the call, so an Awake that switches this object off and on cannot be run again by
    // PropagateActive.
    c->awoken_ = true;
    GuardHook(*c, "Awake", [c] { c->Awake(); });
    // Awake may have destroyed or disabled the component, switched the object off, or already led
    // to OnEnable through PropagateActive, so everything is checked again.
    if (c->IsAlive() && c->enabled_ && activeInHierarchy() && !c->enableCalled_) {
        c->enableCalled_ = true;
        GuardHook(*c, "OnEnable", [c] { c->OnEnable(); });
    }
}

// Runs no hooks, so several components can be in place before RunCreationHooks wakes the first.
Component* GameObject::AttachSilently(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    components_.push_back(std::move(component));
    TreeVersion::Bump();
    return components_.back().get();
}

void GameObject::RunCreationHooks() { PropagateActive(activeInHierarchy()); }

void GameObject::PropagateActive(bool nowActive) {
    // Index loops: a hook may add components or children while we walk.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->IsAlive()) continue;
        if (nowActive) {
            if (!c->awoken_) {
                c->awoken_ = true;
                GuardHook(*c, "Awake", [c] { c->Awake(); });
            }
            // nowActive dates from the start of the walk; an earlier hook may have switched the
            // object off since.
            if (c->IsAlive() && c->enabled_ && !c->enableCalled_ && activeInHierarchy()) {
                c->enableCalled_ = true;
                GuardHook(*c, "OnEnable", [c] { c->OnEnable(); });
            }
        } else if (c->enableCalled_) {
            c->enableCalled_ = false;
            GuardHook(*c, "OnDisable", [c] { c->OnDisable(); });
        }
        // A hook destroyed this object, and RunDestroyHooks has already dealt with the remaining
        // components and children.
        if (!IsAlive()) return;
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        GameObject* child = children_[i].get();
        // A child switched off by itself was inactive before and stays so, hence its whole subtree
        // is skipped.
        if (child->activeSelf_ && child->IsAlive()) child->PropagateActive(nowActive && activeInHierarchy());
        if (!IsAlive()) return;
    }
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value || !IsAlive()) return;
    const bool was = activeInHierarchy();
    activeSelf_ = value;
    // Must come before the next question: `was` has just been cached, and without a new version
    // `now` would repeat it.
    TreeVersion::Bump();
    const bool now = activeInHierarchy();
    if (was != now) PropagateActive(now);
}

void GameObject::SetParent(GameObject* newParent) {
    if (newParent == parent_ && !(newParent == nullptr && scene_ == nullptr)) return;
    // Read before detaching, which clears parent_ and with it the old chain. A move between two
    // active parents leaves the answer unchanged and runs no hooks.
    const bool was = activeInHierarchy();
    std::unique_ptr<GameObject> self = DetachFromOwner();
    if (!self) return;
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(std::move(self));
    } else {
        SceneManager::Current().AddRoot(std::move(self));
    }
    TreeVersion::Bump();
    const bool now = activeInHierarchy();
    if (was != now) PropagateActive(now);
}

// Hands ownership to the caller, so dropping the result deletes the object; null when neither a
// parent nor a scene holds it.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (parent_) list = &parent_->children_;
    else if (scene_) list = &scene_->roots;
    if (!list) return nullptr;
    // Looked for from the back: what goes first is most often what came last (a level's
    // tiles are destroyed newest first), so a long list is neither searched nor shifted.
    auto found = std::find_if(list->rbegin(), list->rend(), [this](auto& p) { return p.get() == this; });
    if (found == list->rend()) return nullptr;
    // A reverse iterator's base() lies one past its element: for the last of three, base() is
    // end() and prev gives index 2.
    auto it = std::prev(found.base());
    std::unique_ptr<GameObject> self = std::move(*it);
    list->erase(it);
    parent_ = nullptr;
    scene_ = nullptr;
    TreeVersion::Bump();
    return self;
}

// Walks one name per step: "A/B" takes "A", leaves "B", then ends with an empty path. The first
// living child of a name is taken without trying its namesakes, and an empty path gives null.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty() && at) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : at->children_)
            if (child->name == part && child->IsAlive()) {
                next = child.get();
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at == this ? nullptr : at);
}

// Depth first: a match deep under the first child wins over a direct second child of that name.
GameObject* GameObject::FindDeep(std::string_view childName) const {
    for (const auto& child : children_) {
        if (!child->IsAlive()) continue;
        if (child->name == childName) return child.get();
        if (GameObject* found = child->FindDeep(childName)) return found;
    }
    return nullptr;
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(std::move(name));
    GameObject* raw = owned.get();
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(owned));
    } else {
        SceneManager::Current().AddRoot(std::move(owned));
    }
    TreeVersion::Bump();
    return raw;
}

void GameObject::RunDestroyHooks() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->IsAlive()) continue;
        if (c->enableCalled_) {
            c->enableCalled_ = false;
            GuardHook(*c, "OnDisable", [c] { c->OnDisable(); });
        }
        if (c->awoken_) GuardHook(*c, "OnDestroy", [c] { c->OnDestroy(); });
        // Marked only after its hooks, so the component still counts as alive while they run.
        c->MarkDestroyed();
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        GameObject* child = children_[i].get();
        if (child->IsAlive()) child->RunDestroyHooks();
    }
    MarkDestroyed();
}

void GameObject::Destroy(GameObject* object) {
    if (!object || !object->IsAlive()) return;
    // Hooks run while the object is still in the tree, so they can reach its parent; its children
    // stay attached and leave with it.
    object->RunDestroyHooks();
    if (std::unique_ptr<GameObject> owned = object->DetachFromOwner())
        SceneManager::Current().Bury(std::move(owned));
}

void GameObject::DestroyComponent(Component* component) {
    if (!component || !component->IsAlive()) return;
    GameObject& go = component->gameObject();
    if (component->enableCalled_) {
        component->enableCalled_ = false;
        GuardHook(*component, "OnDisable", [component] { component->OnDisable(); });
    }
    if (component->awoken_) GuardHook(*component, "OnDestroy", [component] { component->OnDestroy(); });
    component->MarkDestroyed();
    // Searched only after the hooks, since they may add or remove components and so invalidate an
    // earlier iterator.
    auto it = std::find_if(go.components_.begin(), go.components_.end(),
                           [component](auto& p) { return p.get() == component; });
    if (it == go.components_.end()) return;
    std::unique_ptr<Component> owned = std::move(*it);
    go.components_.erase(it);
    TreeVersion::Bump();
    SceneManager::Current().Bury(std::move(owned));
}

}  // namespace platform
