#pragma once
// A Singleton whose object also survives scene loads. No class of the game uses it.
#include "framework/Singleton.h"
#include "platform/core/Scene.h"

template <class T>
class PersistentSingleton : public Singleton<T> {
protected:
    void Awake() override {
        Singleton<T>::Awake();
        if (this->IsAlive() && this->gameObject().IsAlive())
            platform::SceneManager::Current().MarkDontDestroyOnLoad(&this->gameObject());
    }
};
