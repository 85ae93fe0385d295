#pragma once
// A behaviour or piece of data attached to a game object. The engine calls the hooks in the
// usual order: Awake when created (or when its object first becomes active), OnEnable each
// time it becomes active and enabled, Start once before its first Update, Update and
// LateUpdate every frame while active and enabled, OnDisable, and OnDestroy when destroyed.
// An exception thrown from a hook is logged and the frame goes on.
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

class GameObject;
class Transform;
class AuthoredFields;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // The type name used in templates ("SpriteRenderer", "GameLogic", ...).
    virtual const char* TypeName() const = 0;

    // Authored values from the template; called before Awake.
    virtual void ApplyAuthored(const AuthoredFields&) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base's Update and LateUpdate do nothing; each, run once, tells the frame that this
    // component has no Update (or LateUpdate) of its own, and the frame stops calling it.
    // An override never calls them (there is nothing to call).
    virtual void Update() { baseUpdate_ = true; }
    virtual void LateUpdate() { baseLateUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Engine;
    friend class SceneManager;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool baseUpdate_ = false;      // its Update is the base's
    bool baseLateUpdate_ = false;  // its LateUpdate is the base's
};

}  // namespace platform

// GameObject.h defines GetComponent's body once GameObject is complete.
#include "platform/core/GameObject.h"
