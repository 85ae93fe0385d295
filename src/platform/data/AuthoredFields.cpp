/*
 * Reads typed values out of one JSON object, with a default for what is not there. The getters go
 * through Lookup, which treats a missing key and a null alike: the default comes back and nothing
 * is logged. A value of the wrong kind is logged through ReportError with its file and path, and
 * the default or an empty result is returned, so loading carries on. GetObject and GetObjects hand
 * out nested readers that carry the extended path along.
 */
#include "platform/data/AuthoredFields.h"

#include <limits>

#include <simdjson.h>

#include "platform/core/Log.h"

namespace platform {

// A simdjson element is only a reference into the parser's document, so copying an Impl copies no
// JSON, and the document has to outlive every reader made from it.
struct AuthoredFields::Impl {
    simdjson::dom::element element;
};

AuthoredFields::AuthoredFields() = default;
AuthoredFields::AuthoredFields(const simdjson::dom::element& object, std::string file, std::string path)
    : impl_(new Impl{object}), file_(std::move(file)), path_(std::move(path)) {}
AuthoredFields::~AuthoredFields() { delete impl_; }
AuthoredFields::AuthoredFields(const AuthoredFields& o)
    : impl_(o.impl_ ? new Impl(*o.impl_) : nullptr), file_(o.file_), path_(o.path_) {}
AuthoredFields& AuthoredFields::operator=(const AuthoredFields& o) {
    // Without this check a self-assignment would delete impl_ and then copy from the freed memory.
    if (this != &o) {
        delete impl_;
        impl_ = o.impl_ ? new Impl(*o.impl_) : nullptr;
        file_ = o.file_;
        path_ = o.path_;
    }
    return *this;
}

namespace {
// False for an empty reader, an element that is not an object, a missing key or a null; out is
// only meaningful when this returns true.
bool Lookup(const AuthoredFields::Impl* impl, std::string_view key, simdjson::dom::element& out) {
    if (!impl || !impl->element.is_object()) return false;
    auto r = impl->element.get_object().at_key(key);
    if (r.error()) return false;
    out = r.value();
    return !out.is_null();
}
// simdjson keeps 5.0 as a double, 5 as an int64 and integers too big for int64 as a uint64. All
// three count as numbers here, so an authored 3 also serves where a float is wanted.
bool Number(const simdjson::dom::element& e, double& out) {
    if (e.is_double()) { out = double(e.get_double()); return true; }
    if (e.is_int64()) { out = double(int64_t(e.get_int64())); return true; }
    if (e.is_uint64()) { out = double(uint64_t(e.get_uint64())); return true; }
    return false;
}
}  // namespace

// Joins file, path and key, as in "a.json: items[1].size: expected a number"; at the top level the
// path is empty and the dot is left out.
void AuthoredFields::ReportError(std::string_view key, std::string_view what) const {
    Log::Error(file_ + ": " + path_ + (path_.empty() ? "" : ".") + std::string(key) + ": " + std::string(what));
}

bool AuthoredFields::Has(std::string_view key) const {
    simdjson::dom::element e;
    return Lookup(impl_, key, e);
}

int AuthoredFields::GetInt(std::string_view key, int def) const {
    simdjson::dom::element e;
    if (!Lookup(impl_, key, e)) return def;
    double d;
    // Range first: converting a double beyond int is undefined, not merely wrong.
    constexpr double kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    // Number must come first, since it fills d. The last test compares d with its truncated self:
    // 3.0 passes as 3, 2.5 becomes 2 and is refused, and 3000000000 already fails the range.
    if (!Number(e, d) || !(d >= kMin && d <= kMax) || d != static_cast<double>(static_cast<int>(d))) {
        ReportError(key, "expected an integer");
        return def;
    }
    return static_cast<int>(d);
}

float AuthoredFields::GetFloat(std::string_view key, float def) const {
    simdjson::dom::element e;
    if (!Lookup(impl_, key, e)) return def;
    double d;
    if (!Number(e, d)) {
        ReportError(key, "expected a number");
        return def;
    }
    return static_cast<float>(d);
}

bool AuthoredFields::GetBool(std::string_view key, bool def) const {
    simdjson::dom::element e;
    if (!Lookup(impl_, key, e)) return def;
    if (!e.is_bool()) {
        ReportError(key, "expected true or false");
        return def;
    }
    return bool(e.get_bool());
}

std::string AuthoredFields::GetString(std::string_view key, const std::string& def) const {
    simdjson::dom::element e;
    if (!Lookup(impl_, key, e)) return def;
    if (!e.is_string()) {
        ReportError(key, "expected a string");
        return def;
    }
    // Copied out of the document, so the returned text does not depend on the document's lifetime.
    return std::string(std::string_view(e.get_string()));
}

std::vector<float> AuthoredFields::GetFloats(std::string_view key) const {
    std::vector<float> out;
    simdjson::dom::element e;
    if (!Lookup(impl_, key, e)) return out;
    if (!e.is_array()) {
        ReportError(key, "expected an array of numbers");
        return out;
    }
    for (auto item : e.get_array()) {
        double d;
        if (!Number(item, d)) {
            ReportError(key, "expected an array of numbers");
            // One bad item drops the whole list: [1, "a", 3] gives an empty result, not 1 and 3,
            // so no value slips into another's position.
            return {};
        }
        out.push_back(static_cast<float>(d));
    }
    return out;
}

std::vector<std::string> AuthoredFields::GetStrings(std::string_view key) const {
    std::vector<std::string> out;
    simdjson::dom::element e;
    if (!Lookup(impl_, key, e)) return out;
    if (!e.is_array()) {
        ReportError(key, "expected an array of strings");
        return out;
    }
    for (auto item : e.get_array()) {
        if (!item.is_string()) {
            ReportError(key, "expected an array of strings");
            return {};
        }
        out.emplace_back(std::string_view(item.get_string()));
    }
    return out;
}

Vector2 AuthoredFields::GetVector2(std::string_view key, Vector2 def) const {
    // Asked first because GetFloats returns an empty list for a missing key as well, which the
    // size check below would report as an error.
    if (!Has(key)) return def;
    std::vector<float> v = GetFloats(key);
    if (v.size() != 2) {
        ReportError(key, "expected [x, y]");
        return def;
    }
    return {v[0], v[1]};
}

Vector3 AuthoredFields::GetVector3(std::string_view key, Vector3 def) const {
    if (!Has(key)) return def;
    std::vector<float> v = GetFloats(key);
    if (v.size() != 2 && v.size() != 3) {
        ReportError(key, "expected [x, y] or [x, y, z]");
        return def;
    }
    // With two numbers z is 0, not the z of def: [1, 2] gives (1, 2, 0).
    return {v[0], v[1], v.size() == 3 ? v[2] : 0.0f};
}

Color AuthoredFields::GetColor(std::string_view key, Color def) const {
    // An absent colour has to leave here, before Color::Parse, so that it gives the default
    // without a logged error.
    if (!Has(key)) return def;
    std::string text = GetString(key, "");
    Color c;
    if (!Color::Parse(text.c_str(), c)) {
        ReportError(key, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        return def;
    }
    return c;
}

AuthoredFields AuthoredFields::GetObject(std::string_view key) const {
    simdjson::dom::element e;
    if (!Lookup(impl_, key, e)) return {};
    if (!e.is_object()) {
        ReportError(key, "expected an object");
        return {};
    }
    // The child's path grows by this key: "size" read inside "items[1]" becomes "items[1].size",
    // and errors in the child name the full way down.
    return AuthoredFields(e, file_, path_.empty() ? std::string(key) : path_ + "." + std::string(key));
}

// Items that are not objects are logged and skipped, so the result can be shorter than the
// authored array and its indices need not match.
std::vector<AuthoredFields> AuthoredFields::GetObjects(std::string_view key) const {
    std::vector<AuthoredFields> out;
    simdjson::dom::element e;
    if (!Lookup(impl_, key, e)) return out;
    if (!e.is_array()) {
        ReportError(key, "expected an array of objects");
        return out;
    }
    size_t i = 0;
    for (auto item : e.get_array()) {
        // i goes up before the item is checked, so the path keeps the authored position: if item 0
        // is skipped, the next one is still named [1].
        std::string p = (path_.empty() ? std::string(key) : path_ + "." + std::string(key)) + "[" +
                        std::to_string(i++) + "]";
        if (!item.is_object()) {
            Log::Error(file_ + ": " + p + ": expected an object");
            continue;
        }
        out.emplace_back(item, file_, p);
    }
    return out;
}

}  // namespace platform
