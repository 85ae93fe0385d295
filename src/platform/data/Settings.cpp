#include "platform/data/Settings.h"

#include <cstring>
#include <exception>

#include "platform/data/Files.h"
#include "platform/data/JsonError.h"
#include "platform/data/JsonFormat.h"
#include "platform/data/JsonValue.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

const JsonValue& Section(const JsonValue& root, std::string_view name) {
    const JsonValue& section = root.Get(name);
    if (!section.IsNull() && !section.IsObject()) throw JsonError(std::string(name) + ": expected an object");
    return section;
}

template <class Map>
void AppendSection(std::string& out, std::string_view name, const Map& values, void (*append)(std::string&, const typename Map::mapped_type&)) {
    AppendJsonString(out, name);
    out += ":{";
    bool first = true;
    for (const auto& [key, value] : values) {
        if (!first) out.push_back(',');
        first = false;
        AppendJsonString(out, key);
        out.push_back(':');
        append(out, value);
    }
    out.push_back('}');
}

}  // namespace

Settings& Settings::Shared() {
    static Settings shared;  // built on first use: other statics may read settings early
    return shared;
}

void Settings::Open(const std::filesystem::path& file) {
    Clear();
    file_ = file;
    dirty_ = false;
    keptAside_ = false;
    if (!file.empty()) Files::RemoveStaleTemporaries(file);
    if (!Files::Exists(file)) return;
    try {
        Load(Files::ReadAll(file));
    } catch (const std::exception& e) {
        Clear();
        std::string message = "settings file " + file.string() + " is damaged (" + e.what() + ")";
        try {
            message += "; kept it as " + Files::KeepAside(file, "damaged").string() + " and started from defaults";
            keptAside_ = true;
        } catch (const std::exception& keep) {
            message += "; could not keep it aside (" + std::string(keep.what()) + ")";
        }
        Log::Error(message);
    }
}

void Settings::Load(const std::string& text) {
    JsonValue root = JsonValue::Parse(text);
    if (!root.IsObject()) throw JsonError("expected an object");
    for (const auto& m : Section(root, "ints").Members()) {
        if (!m.value.IsInt()) throw JsonError("ints." + m.key + ": expected an integer");
        ints_[m.key] = m.value.AsInt();
    }
    for (const auto& m : Section(root, "floats").Members()) {
        if (!m.value.IsNumber()) throw JsonError("floats." + m.key + ": expected a number");
        floats_[m.key] = m.value.AsFloat();
    }
    for (const auto& m : Section(root, "strings").Members()) {
        if (!m.value.IsString()) throw JsonError("strings." + m.key + ": expected a string");
        strings_[m.key] = m.value.AsString();
    }
}

std::string Settings::Serialize() const {
    std::string out = "{";
    AppendSection(out, "ints", ints_, +[](std::string& o, const int& v) { AppendInteger(o, v); });
    out.push_back(',');
    AppendSection(out, "floats", floats_, +[](std::string& o, const float& v) { AppendFloat(o, v); });
    out.push_back(',');
    AppendSection(out, "strings", strings_, +[](std::string& o, const std::string& v) { AppendJsonString(o, v); });
    out.push_back('}');
    return out;
}

int Settings::GetInt(const std::string& key, int def) const {
    auto it = ints_.find(key);
    return it == ints_.end() ? def : it->second;
}

float Settings::GetFloat(const std::string& key, float def) const {
    auto it = floats_.find(key);
    return it == floats_.end() ? def : it->second;
}

std::string Settings::GetString(const std::string& key, const std::string& def) const {
    auto it = strings_.find(key);
    return it == strings_.end() ? def : it->second;
}

bool Settings::HasKey(const std::string& key) const {
    return ints_.contains(key) || floats_.contains(key) || strings_.contains(key);
}

// Dirty only on a real change, so a periodic save that stores the same values writes
// nothing. Bits, not ==, so that -0.0 replacing 0.0 counts as a change.
template <class Map, class Value>
static bool Store(Map& map, const std::string& key, const Value& value) {
    auto [it, added] = map.try_emplace(key, value);
    if (added) return true;
    if (std::memcmp(&it->second, &value, sizeof(Value)) == 0) return false;
    it->second = value;
    return true;
}

void Settings::SetInt(const std::string& key, int value) {
    bool changed = floats_.erase(key) + strings_.erase(key) > 0;
    dirty_ = Store(ints_, key, value) || changed || dirty_;
}

void Settings::SetFloat(const std::string& key, float value) {
    bool changed = ints_.erase(key) + strings_.erase(key) > 0;
    dirty_ = Store(floats_, key, value) || changed || dirty_;
}

void Settings::SetString(const std::string& key, const std::string& value) {
    bool changed = ints_.erase(key) + floats_.erase(key) > 0;
    auto [it, added] = strings_.try_emplace(key, value);
    if (!added && it->second != value) {
        it->second = value;
        added = true;
    }
    dirty_ = added || changed || dirty_;
}

void Settings::DeleteAll() {
    Clear();
    dirty_ = true;
}

void Settings::Clear() {
    ints_.clear();
    floats_.clear();
    strings_.clear();
}

bool Settings::Flush() {
    if (!dirty_) return true;
    if (file_.empty()) {
        Log::Error("settings not saved: no settings file was opened");
        return false;
    }
    try {
        if (file_.has_parent_path()) Files::CreateDirectories(file_.parent_path());
        Files::WriteAtomic(file_, Serialize());
    } catch (const std::exception& e) {
        Log::Error(std::string("settings not saved: ") + e.what());
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace platform
