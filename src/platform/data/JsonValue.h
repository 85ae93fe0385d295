#pragma once
// A parsed JSON document for authored data (layouts, window descriptions, level times),
// where the shape is looked at piece by piece and a designer needs to know where a file is
// wrong. Objects keep their members in file order. Accessors take a default that is
// returned when the value is missing or of another kind, so a loader reads with defaults
// and checks only what it must.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class JsonValue {
public:
    enum class Type { Null, Bool, Number, String, Array, Object };
    struct Member;

    JsonValue() = default;  // null
    static JsonValue Bool(bool v);
    static JsonValue Number(double v);
    static JsonValue String(std::string v);
    static JsonValue Array();
    static JsonValue Object();

    // Throws JsonError "line L, column C: what" on a syntax error.
    static JsonValue Parse(std::string_view text);

    Type GetType() const { return type_; }
    bool IsNull() const { return type_ == Type::Null; }
    bool IsBool() const { return type_ == Type::Bool; }
    bool IsNumber() const { return type_ == Type::Number; }
    bool IsString() const { return type_ == Type::String; }
    bool IsArray() const { return type_ == Type::Array; }
    bool IsObject() const { return type_ == Type::Object; }
    // True for a number without fraction that fits an int32.
    bool IsInt() const;

    bool AsBool(bool def = false) const;
    // `def` unless the value is an integer that fits an int32.
    int AsInt(int def = 0) const;
    double AsDouble(double def = 0) const;
    // Parsed from the number's own digits, so a float written shortest reads back exactly.
    float AsFloat(float def = 0) const;
    std::string AsString(const std::string& def = {}) const;

    // Elements of an array, members of an object; 0 for everything else.
    size_t Size() const;
    // The element, or a null value past the end or when this is no array.
    const JsonValue& operator[](size_t index) const;
    const std::vector<JsonValue>& Items() const { return items_; }
    const std::vector<Member>& Members() const { return members_; }
    // The member's value, or nullptr when absent or when this is no object.
    const JsonValue* Find(std::string_view key) const;
    // The member's value, or a null value.
    const JsonValue& Get(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }

    // Building (the value becomes an array or object if it was not one).
    void Append(JsonValue v);
    // Replaces the member of that name, or adds it at the end.
    void Set(std::string key, JsonValue v);

    // Compact JSON, members in order.
    std::string ToString() const;
    void AppendTo(std::string& out) const;

private:
    friend class JsonValueParser;

    Type type_ = Type::Null;
    bool bool_ = false;
    double number_ = 0;
    std::string text_;  // a string's value, or a number's digits as written
    std::vector<JsonValue> items_;
    std::vector<Member> members_;
};

struct JsonValue::Member {
    std::string key;
    JsonValue value;
};

}  // namespace platform
