/*
 * Builds one T on first use and keeps it. Instance() derives a file name from the type, and
 * GetInstance() fills the object from that JSON file or falls back to a default-constructed T.
 * ResetForTests() destroys the object, so pointers obtained earlier dangle.
 */
#pragma once
// Single instance of a data asset read from the resource store (assets/data/<Name>.json,
// a record with Reflect). A missing asset falls back to defaults held in memory only.
#include <memory>
#include <string>

#include "framework/TypeName.h"
#include "platform/core/Engine.h"
#include "platform/data/Files.h"
#include "platform/data/Json.h"
#include "platform/core/Log.h"

template <class T>
class SingletonDataAsset {
public:
    static T* Instance() {
        if (!_instance) {
            std::string shortName = FullTypeName<T>();
            // Drops the namespace: in "screens.Foo" the last dot is at 7, leaving "Foo".
            if (size_t dot = shortName.rfind('.'); dot != std::string::npos) shortName = shortName.substr(dot + 1);
            GetInstance(shortName);
        }
        return _instance.get();
    }
    static void ResetForTests() { _instance.reset(); }

private:
    static void GetInstance(const std::string& name) {
        if (platform::Engine::HasCurrent()) {
            const auto file = platform::Engine::Current().options().assets / "data" / (name + ".json");
            if (platform::Files::Exists(file)) {
                try {
                    // Filled as a local, so a throw midway never leaves a half-read record in
                    // _instance.
                    auto loaded = std::make_unique<T>();
                    platform::FromJson(platform::Files::ReadAll(file), *loaded);
                    _instance = std::move(loaded);
                    return;
                } catch (const std::exception& e) {
                    platform::Log::Error(file.string() + ": " + e.what());
                }
            }
        }
        // Also reached without an engine or after a failed read.
        platform::Log::Info("Creating Resources/" + name + ".asset");
        _instance = std::make_unique<T>();
    }
    static inline std::unique_ptr<T> _instance;
};
