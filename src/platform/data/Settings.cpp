/*
 * Keeps settings in three maps, one for each kind, and moves them to and from one JSON file. Open
 * empties the maps and fills them through Load; the setters change them and raise dirty_; Flush
 * writes what Serialize gives and lowers dirty_ once the write has succeeded. A setter erases the
 * key from the other two maps, so a key it has set has one kind. Text with bytes that are not
 * UTF-8 goes through StrayBytes on the way in.
 */
#include "platform/data/Settings.h"

#include <cmath>
#include <cstring>
#include <exception>
#include <limits>
#include <optional>
#include <utility>

#include "platform/data/Files.h"
#include "platform/data/JsonError.h"
#include "platform/data/JsonFormat.h"
#include "platform/data/JsonReader.h"
#include "platform/data/StrayBytes.h"
#include "platform/core/CharConv.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

// Writes one map as "name":{...}. The maps are ordered by key, so equal settings give equal text.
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

// file_ is set before the file is looked for, so a missing file still becomes the place Flush
// writes to.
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
        // Load fills the maps as it reads, so a failure halfway leaves some entries behind; they
        // are dropped to start from defaults. dirty_ stays false, and nothing is written until a
        // setter or DeleteAll raises it.
        Clear();
        std::string message = "settings file " + file.string() + " is damaged (" + e.what() + ")";
        try {
            message += "; kept it as " + Files::KeepAside(file, "damaged").string() + " and started from defaults";
            // Set after KeepAside has returned, so a failed move leaves it false.
            keptAside_ = true;
        } catch (const std::exception& keep) {
            message += "; could not keep it aside (" + std::string(keep.what()) + ")";
        }
        Log::Error(message);
    }
}

// Numbers are taken from their own digits: a float written shortest reads back exactly,
// and an integer may be spelled 12.0. A float past a float's range reads as the nearest
// float value, not as damage.
static double DoubleFrom(std::string_view digits) {
    double v = 0;
    charconv::FromChars(digits.data(), digits.data() + digits.size(), v);
    return v;
}

static float FloatFrom(std::string_view digits) {
    float v = 0;
    auto [end, error] = charconv::FromChars(digits.data(), digits.data() + digits.size(), v);
    if (error != std::errc() || end != digits.data() + digits.size()) return static_cast<float>(DoubleFrom(digits));
    return v;
}

void Settings::Load(const std::string& text) {
    // Held for the whole of Load because the reader works on this text when there is one.
    const std::optional<std::string> stoodIn = StrayBytes::StandIn(text);
    // Bytes are put back only if some were replaced. Otherwise a real character from U+F780 to
    // U+F7FF in a clean UTF-8 file would be turned into a single byte.
    const auto exact = [&](std::string_view s) {
        std::string out(s);
        if (stoodIn) StrayBytes::PutBack(out);
        return out;
    };
    JsonReader reader(stoodIn ? *stoodIn : text);
    // Each member of one section into `map`; a null section holds none.
    const auto section = [&](auto& map, auto read) {
        if (!reader.BeginObject()) return;
        std::string_view key;
        while (reader.NextMember(key)) {
            // The key is copied before the value is read. In a single assignment the right side
            // runs first, and read() would move the reader on before the key was taken. A key
            // repeated within a section keeps its last value, unlike a repeated section.
            std::string k = exact(key);
            map[std::move(k)] = read();
        }
    };
    reader.BeginDocument();
    if (!reader.BeginObject()) reader.Fail("expected an object");
    // A name given twice counts the first time only. Other members are another build's:
    // not read, but damage in them is damage all the same.
    bool ints = false, floats = false, strings = false;
    std::string_view name;
    while (reader.NextMember(name)) {
        // exchange marks the section as seen and returns the earlier mark. A second "ints"
        // therefore fails this test and falls through to SkipValue.
        if (name == "ints" && !std::exchange(ints, true)) {
            section(ints_, [&] {
                const double v = DoubleFrom(reader.ReadNumberText());
                // 12.0 passes and 12.5 does not. The range is checked before the cast, as
                // converting a double outside int's range is undefined.
                if (std::trunc(v) != v || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
                    reader.Fail("expected an integer");
                return static_cast<int>(v);
            });
        } else if (name == "floats" && !std::exchange(floats, true)) {
            section(floats_, [&] { return FloatFrom(reader.ReadNumberText()); });
        } else if (name == "strings" && !std::exchange(strings, true)) {
            section(strings_, [&] {
                std::string value;
                if (!reader.ReadString(value)) reader.Fail("expected a string");
                return exact(value);
            });
        } else {
            reader.SkipValue();
        }
    }
    reader.EndDocument();
}

// All three sections are written even when empty: {"ints":{},"floats":{},"strings":{}}.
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
    // try_emplace leaves an existing value alone and returns its place, so one lookup serves both
    // the add and the compare.
    auto [it, added] = map.try_emplace(key, value);
    if (added) return true;
    // Comparing raw bytes suits int and float, the types stored through here. It would not suit
    // std::string, whose bytes include a pointer, so SetString does its own compare.
    if (std::memcmp(&it->second, &value, sizeof(Value)) == 0) return false;
    it->second = value;
    return true;
}

void Settings::SetInt(const std::string& key, int value) {
    // The two erases are added rather than joined with ||, so both run.
    bool changed = floats_.erase(key) + strings_.erase(key) > 0;
    // Store comes first because || stops at the first true: with dirty_ in front, a second change
    // before a flush would not be stored.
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

// Raises dirty_ even when the maps were empty, so the next Flush writes the empty sections. file_
// is kept.
void Settings::DeleteAll() {
    Clear();
    dirty_ = true;
}

// Empties the maps alone; dirty_ and file_ are left to the caller.
void Settings::Clear() {
    ints_.clear();
    floats_.clear();
    strings_.clear();
}

bool Settings::Flush() {
    // Tested before the missing file, so a Settings that was never opened or changed flushes with
    // success.
    if (!dirty_) return true;
    if (file_.empty()) {
        Log::Error("settings not saved: no settings file was opened");
        return false;
    }
    try {
        // A bare file name has no parent path, and then there is no directory to create.
        if (file_.has_parent_path()) Files::CreateDirectories(file_.parent_path());
        Files::WriteAtomic(file_, Serialize());
    } catch (const std::exception& e) {
        Log::Error(std::string("settings not saved: ") + e.what());
        return false;
    }
    // Reached only when the write did not throw; after a failure dirty_ stays true and the next
    // Flush tries again.
    dirty_ = false;
    return true;
}

}  // namespace platform
