#pragma once
// The twenty stored-settings keys of the progress store as one table: key, kind, default
// and the AppConst field it fills, in the order the launch reads them and the periodic
// save writes them. Reading, writing and the snapshot a background save writes later all
// walk this table, so a new value is added in one place.
#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace platform {
class Settings;
}

class AppConstKeys {
public:
    struct Entry {
        const char* key;  // "AppConst." + the field's name
        std::variant<int32_t*, float*, std::string*> field;
        std::variant<int32_t, float, const char*> defaultValue;
    };
    // One value per entry, in table order.
    using Values = std::vector<std::variant<int32_t, float, std::string>>;

    static std::span<const Entry> Table();

    // Every key with its default into AppConst; counts below 0 are read as 0.
    static void ReadAll(const platform::Settings& settings);
    // Every AppConst value under its key, each with its own kind.
    static void WriteAll(platform::Settings& settings);
    // AppConst as it is now, for writing later.
    static Values Capture();
    static void Write(platform::Settings& settings, const Values& values);
    // Every AppConst value to its default (what a fresh install reads).
    static void ApplyDefaults();
};
