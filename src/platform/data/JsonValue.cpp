/*
 * Holds a JSON document as a tree of values that can be looked up, changed and written back as
 * compact text. The type tag decides which of the other fields count, and the As methods return
 * the caller's default when the tag does not fit. Numbers carry both a double and their text; the
 * text is what gets written. Lookups that find nothing give a shared null, so a chain of them
 * needs no checks in between.
 */
#include "platform/data/JsonValue.h"
#include "platform/core/CharConv.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/data/JsonFormat.h"
#include "platform/data/JsonValueParser.h"

namespace platform {
namespace {

// operator[] and Get return references, so a miss needs an object that outlives the call.
// Get("a")[2].AsInt(5) gives 5 when "a" is absent.
const JsonValue kNull;

}  // namespace

JsonValue JsonValue::Bool(bool v) {
    JsonValue j;
    j.type_ = Type::Bool;
    j.bool_ = v;
    return j;
}

JsonValue JsonValue::Number(double v) {
    JsonValue j;
    j.type_ = Type::Number;
    j.number_ = v;
    // AppendTo and AsFloat work from this text, so it has to be filled whenever a number is made.
    AppendDouble(j.text_, v);
    return j;
}

JsonValue JsonValue::String(std::string v) {
    JsonValue j;
    j.type_ = Type::String;
    j.text_ = std::move(v);
    return j;
}

JsonValue JsonValue::Array() {
    JsonValue j;
    j.type_ = Type::Array;
    return j;
}

JsonValue JsonValue::Object() {
    JsonValue j;
    j.type_ = Type::Object;
    return j;
}

JsonValue JsonValue::Parse(std::string_view text) { return JsonValueParser(text).ParseDocument(); }

// Judges the value and not the spelling: 3.0 counts, 2.5 does not. The limits keep AsInt's cast
// within int, so 2147483648 yields the default; NaN fails the comparison with itself.
bool JsonValue::IsInt() const {
    return type_ == Type::Number && std::trunc(number_) == number_ &&
           number_ >= std::numeric_limits<int>::min() && number_ <= std::numeric_limits<int>::max();
}

bool JsonValue::AsBool(bool def) const { return type_ == Type::Bool ? bool_ : def; }

int JsonValue::AsInt(int def) const { return IsInt() ? static_cast<int>(number_) : def; }

double JsonValue::AsDouble(double def) const { return type_ == Type::Number ? number_ : def; }

float JsonValue::AsFloat(float def) const {
    if (type_ != Type::Number) return def;
    float v = 0;
    // Parsing the digits directly rounds once, where going through the double would round twice.
    // The double serves when the text does not parse completely as a float.
    auto [end, error] = charconv::FromChars(text_.data(), text_.data() + text_.size(), v);
    if (error != std::errc() || end != text_.data() + text_.size()) return static_cast<float>(number_);
    return v;
}

std::string JsonValue::AsString(const std::string& def) const { return type_ == Type::String ? text_ : def; }

size_t JsonValue::Size() const {
    if (type_ == Type::Array) return items_.size();
    if (type_ == Type::Object) return members_.size();
    return 0;
}

const JsonValue& JsonValue::operator[](size_t index) const {
    return (type_ == Type::Array && index < items_.size()) ? items_[index] : kNull;
}

// Null when this is not an object or lacks the key, which lets a caller tell an absent member from
// one that is null; Get treats both alike.
const JsonValue* JsonValue::Find(std::string_view key) const {
    if (type_ != Type::Object) return nullptr;
    // Authored objects are small; a scan keeps file order without a second index.
    for (const Member& m : members_)
        if (m.key == key) return &m.value;
    return nullptr;
}

const JsonValue& JsonValue::Get(std::string_view key) const {
    const JsonValue* v = Find(key);
    return v ? *v : kNull;
}

void JsonValue::Append(JsonValue v) {
    // Anything other than an array, a filled object included, is dropped and replaced by an empty
    // array first.
    if (type_ != Type::Array) *this = Array();
    items_.push_back(std::move(v));
}

void JsonValue::Set(std::string key, JsonValue v) {
    if (type_ != Type::Object) *this = Object();
    for (Member& m : members_) {
        if (m.key == key) {
            // An existing key keeps its place in the order and only its value changes, so setting
            // a key twice never writes it twice.
            m.value = std::move(v);
            return;
        }
    }
    members_.push_back({std::move(key), std::move(v)});
}

std::string JsonValue::ToString() const {
    std::string out;
    AppendTo(out);
    return out;
}

void JsonValue::AppendTo(std::string& out) const {
    switch (type_) {
        case Type::Null: out += "null"; break;
        case Type::Bool: out += bool_ ? "true" : "false"; break;
        // Written as stored, with no new conversion from the double.
        case Type::Number: out += text_; break;
        case Type::String: AppendJsonString(out, text_); break;
        case Type::Array:
            out.push_back('[');
            for (size_t i = 0; i < items_.size(); ++i) {
                if (i) out.push_back(',');
                items_[i].AppendTo(out);
            }
            out.push_back(']');
            break;
        case Type::Object:
            out.push_back('{');
            for (size_t i = 0; i < members_.size(); ++i) {
                if (i) out.push_back(',');
                AppendJsonString(out, members_[i].key);
                out.push_back(':');
                members_[i].value.AppendTo(out);
            }
            out.push_back('}');
            break;
    }
}

}  // namespace platform
