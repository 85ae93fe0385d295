#pragma once
// Single-instance access for scene components that exist once per run (GameLogic,
// AudioManager, BaseWindow). The first access finds the first active object of the type in
// the loaded scenes, derived types included, or makes one; either way it is kept across
// scene loads. Destroying any object of the class forgets the instance, so the next access
// looks again.
#include <mutex>
#include <string>

#include "framework/TypeName.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

template <class T>
class MonoSingleton : public platform::Component {
public:
    static T* Instance() {
        std::lock_guard<std::recursive_mutex> guard(_lock);
        if (!_instance) {
            platform::SceneManager& scenes = platform::SceneManager::Current();
            if (T* found = scenes.FindObjectOfType<T>()) {
                _instance = found;
                if (!found->gameObject().parent()) scenes.MarkDontDestroyOnLoad(&found->gameObject());
            } else {
                // Registered before its hooks run, so an Awake that asks for the instance
                // gets this one and not a second.
                platform::GameObject* go = platform::GameObject::Create("(singleton) " + FullTypeName<T>());
                auto owned = std::make_unique<T>();
                T* created = owned.get();
                go->AttachSilently(std::move(owned));
                _instance = created;
                scenes.MarkDontDestroyOnLoad(go);
                go->RunCreationHooks();
            }
        }
        return _instance.Get();
    }

protected:
    void OnDestroy() override {
        _instance = nullptr;
        OnSingletonDestory();
    }
    virtual void OnSingletonDestory() {}

private:
    static inline platform::Ref<T> _instance;
    static inline std::recursive_mutex _lock;
};
