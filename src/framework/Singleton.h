#pragma once
// Single instance by registration: the first object of the type registers itself when it
// is created; any later one removes its whole object. Used by TouchInputCtrl.
#include "platform/core/GameObject.h"

template <class T>
class Singleton : public platform::Component {
public:
    static T* instance() { return s_instance.Get(); }
    static bool instanceExists() { return s_instance.Get() != nullptr; }

protected:
    static void SetInstance(T* value) { s_instance = value; }

    void Awake() override {
        if (instanceExists()) {
            platform::GameObject::Destroy(&gameObject());
            return;
        }
        s_instance = static_cast<T*>(this);
    }
    void OnDestroy() override {
        if (s_instance.Get() == this) s_instance = nullptr;
    }

private:
    static inline platform::Ref<T> s_instance;
};
