#pragma once
// Loading a data asset (a DataAsset with Reflect) from JSON text or files, falling back to
// a clone of a template asset when the text is missing or broken. Failures are logged and
// answered with the fallback, never thrown: a designer's typo must not stop the game.
// The JSON form is the platform's record JSON (fields by name, members in declaration order).
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/TypeName.h"
#include "persistence/DataAsset.h"
#include "persistence/EncryptorDecryptor.h"
#include "platform/data/Files.h"
#include "platform/data/Json.h"
#include "platform/core/Log.h"

template <class T>
class DataUtils {
    static_assert(std::is_base_of_v<DataAsset, T>, "DataUtils loads data assets");

public:
    // An empty `json` means none: the clone of `temple` (none when it is none).
    static std::unique_ptr<T> LoadFromJsonOrInit(std::string_view json, const T* temple) {
        try {
            if (json.empty()) return InitializeFromDefault(temple);
            return LoadFromJsonString(json);
        } catch (const std::exception& e) {
            platform::Log::Error(std::string("[Init] LoadFromJsonOrInit fail ") + e.what());
            return InitializeFromDefault(temple);
        }
    }

    // The scrambled file at `filePath` when it reads, else the clone of `temple`. `name`
    // only labels the error; empty means the type's full name.
    static std::unique_ptr<T> LoadFromJSONorDefault(const T* temple, const std::string& filePath, std::string name) {
        if (name.empty()) name = FullTypeName<T>();
        if (platform::Files::Exists(filePath)) {
            try {
                return LoadFromJSON(filePath);
            } catch (const std::exception& e) {
                platform::Log::Error("[Init] LoadFromJSON fail " + name + " " + e.what());
            }
        }
        return InitializeFromDefault(temple);
    }

    // A file scrambled by EncryptorDecryptor (UTF-16 little-endian). Throws.
    static std::unique_ptr<T> LoadFromJSON(const std::string& path) {
        const std::u16string scrambled = EncryptorDecryptor::FromUtf16LeBytes(platform::Files::ReadAll(path));
        return LoadFromJsonString(EncryptorDecryptor::ToUtf8(EncryptorDecryptor::EncryptDecrypt(scrambled)));
    }

    // A fresh asset with default values, overwritten by the fields present in `json`.
    // Throws platform::JsonError on text the reader rejects.
    static std::unique_ptr<T> LoadFromJsonString(std::string_view json) {
        auto asset = std::make_unique<T>();
        if (!json.empty()) platform::FromJson(json, *asset);
        asset->isRuntimeOnly = true;
        return asset;
    }

    static std::unique_ptr<T> InitializeFromDefault(const T* settings) {
        if (!settings) return nullptr;
        auto clone = std::make_unique<T>(*settings);
        clone->isRuntimeOnly = true;
        return clone;
    }

    // A file that is empty or cannot be read gives none and the error "json null <path>";
    // one the reader rejects gives none and the reader's error.
    static std::unique_ptr<T> LoadFromPlainJSON(const std::string& path) {
        std::string text;
        try {
            text = platform::Files::ReadAll(path);
        } catch (const std::exception&) {
            text.clear();
        }
        if (text.empty()) {
            platform::Log::Error("json null " + path);
            return nullptr;
        }
        try {
            return LoadFromJsonString(text);
        } catch (const std::exception& e) {
            platform::Log::Error("[Init] LoadFromPlainJSON fail " + path + " " + e.what());
            return nullptr;
        }
    }

    // Plain JSON, neither scrambled nor enciphered, with the folders made as needed. Throws.
    static void SaveToPlainJSON(T& instance, const std::string& path) {
        const std::string json = platform::ToJson(instance);
        const auto folder = std::filesystem::path(path).parent_path();
        if (!folder.empty()) platform::Files::CreateDirectories(folder);
        platform::Files::WriteAtomic(path, json);
    }
};
