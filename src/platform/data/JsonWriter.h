/*
 * Picks the JSON form of a value at compile time from its static type and appends it to a string
 * the caller owns. Vectors and records come back to Write for their parts, so nesting follows the
 * types. A record's Reflect receives the writer itself and calls it once per field; first_ tells
 * that call whether a comma is due.
 */
#pragma once
// Appends a value as compact JSON (no white space, members in declaration order). Supported:
// bool, integers, enums (as their integer), float, double, std::string, Vector3 as
// {"x":..,"y":..,"z":..}, std::vector of any of these, and records (see JsonRecord.h).
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/data/JsonFormat.h"
#include "platform/data/JsonRecord.h"
#include "platform/core/Math.h"

namespace platform {

class JsonWriter {
public:
    // Keeps a reference, so the string must outlive the writer. Output goes after what the string
    // already holds.
    explicit JsonWriter(std::string& out) : out_(out) {}

    template <class T>
    void Write(T& value);

    // Called by a record's Reflect for each of its fields.
    template <class F>
    void operator()(std::string_view name, F& field) {
        if (!first_) out_.push_back(',');
        first_ = false;
        AppendJsonString(out_, name);
        out_.push_back(':');
        Write(field);
    }

private:
    void WriteVector3(const Vector3& v) {
        out_ += "{\"x\":";
        AppendFloat(out_, v.x);
        out_ += ",\"y\":";
        AppendFloat(out_, v.y);
        out_ += ",\"z\":";
        AppendFloat(out_, v.z);
        out_.push_back('}');
    }

    template <class E, class A>
    void WriteVector(std::vector<E, A>& list) {
        out_.push_back('[');
        bool first = true;
        // auto&& binds to real elements and to the temporary proxies of vector<bool> alike.
        for (auto&& element : list) {
            if (!first) out_.push_back(',');
            first = false;
            if constexpr (std::is_same_v<E, bool>) {
                bool b = element;  // vector<bool> hands out proxies, not bools
                Write(b);
            } else {
                Write(element);
            }
        }
        out_.push_back(']');
    }

    template <class T>
    void WriteRecord(T& record) {
        out_.push_back('{');
        // Nested records share this writer and so share first_. In {"a":{"b":1},"c":2} the inner
        // record starts with first_ true again; putting back the outer false is what gives "c" its
        // comma.
        bool outerFirst = first_;
        first_ = true;
        record.Reflect(*this);
        first_ = outerFirst;
        out_.push_back('}');
    }

    std::string& out_;
    bool first_ = true;
};

template <class T>
void JsonWriter::Write(T& value) {
    using V = std::remove_cv_t<T>;
    // bool has to come before the integer branch: it is an integral type too and would be written
    // as 1 or 0.
    if constexpr (std::is_same_v<V, bool>) {
        out_ += value ? "true" : "false";
    } else if constexpr (std::is_enum_v<V>) {
        AppendInteger(out_, static_cast<int64_t>(value));
    } else if constexpr (std::is_integral_v<V>) {
        // Values above the int64_t maximum would turn negative in the cast below, so such types
        // are refused at compile time.
        static_assert(sizeof(V) < 8 || std::is_signed_v<V>, "64-bit unsigned fields do not fit a JSON integer here");
        AppendInteger(out_, static_cast<int64_t>(value));
    } else if constexpr (std::is_same_v<V, float>) {
        AppendFloat(out_, value);
    } else if constexpr (std::is_same_v<V, double>) {
        AppendDouble(out_, value);
    } else if constexpr (std::is_same_v<V, std::string>) {
        AppendJsonString(out_, value);
    } else if constexpr (std::is_same_v<V, Vector3>) {
        WriteVector3(value);
    } else if constexpr (IsStdVector<V>::value) {
        WriteVector(value);
    } else if constexpr (JsonRecord<V>) {
        WriteRecord(value);
    } else {
        static_assert(kUnsupportedJsonType<V>, "this field type has no JSON form");
    }
}

}  // namespace platform
