#pragma once
// Single instance of a plain class, made on first access by its parameterless constructor.
// No class of the game uses it.
#include <memory>
#include <mutex>
#include <string>

#include "framework/TypeName.h"

template <class T>
class CSharpSingleton {
public:
    static T* Instance() {
        S_name = "Singleton" + FullTypeName<T>();
        std::lock_guard<std::mutex> guard(s_lock);
        if (!m_instance) m_instance = std::make_unique<T>();
        return m_instance.get();
    }
    static inline std::string S_name;

private:
    static inline std::unique_ptr<T> m_instance;
    static inline std::mutex s_lock;
};
