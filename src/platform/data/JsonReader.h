#pragma once
// Reads a JSON document into a value of the types JsonWriter writes. Tolerant the way a
// save file from an older or newer build needs: members in any order, unknown members
// skipped, absent members keep what the constructor set, array elements appended to the
// list that is already there, null leaves a list, record or string as it was. A syntax
// error or a value of the wrong type throws JsonError naming the field path.
//
// The parse runs on simdjson's on-demand parser (the save file reaches many megabytes);
// simdjson itself stays inside JsonReader.cpp.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/data/JsonError.h"
#include "platform/data/JsonRecord.h"
#include "platform/core/Math.h"
#include "platform/data/PaddedText.h"

namespace platform {

class JsonReader {
public:
    // Throws JsonError when the text is not JSON at all (empty, bad UTF-8, unclosed string).
    explicit JsonReader(std::string_view text);
    // The same for text followed by PaddedText::kPadding readable bytes (the rest of a
    // PaddedText, or its padding): read where it lies, without a copy.
    enum Padded { kPadded };
    JsonReader(std::string_view text, Padded);
    ~JsonReader();
    JsonReader(const JsonReader&) = delete;
    JsonReader& operator=(const JsonReader&) = delete;

    // True when the whole document is the literal null (white space around it allowed).
    static bool IsNullDocument(std::string_view text);

    // Reads the top-level object or array into `value`, then checks nothing follows it.
    template <class T>
    void ReadDocument(T& value) {
        BeginDocument();
        Read(value);
        EndDocument();
    }
    // The same two steps for a reader that walks the document with the primitives below.
    void BeginDocument();
    void EndDocument();

    template <class T>
    void Read(T& value);

    // The primitives the templates are built from. Each consumes the current value.
    int64_t ReadInteger(int64_t min, int64_t max);
    bool ReadBool();
    float ReadFloat();
    double ReadDouble();
    // The number's digits as written, for a reader that converts them its own way.
    std::string_view ReadNumberText();
    // Returns false (and leaves `out`) for null.
    bool ReadString(std::string& out);
    // Returns false for null: there is then nothing to iterate.
    bool BeginObject();
    // The next member of the innermost open object; false (and the object closed) at its end.
    bool NextMember(std::string_view& key);
    bool BeginArray();
    bool NextElement();
    // Consumes the current value whatever it is, checking that all of it is well-formed (a
    // member left unread is skipped by its brackets alone).
    void SkipValue();
    [[noreturn]] void Fail(std::string_view what) const;

private:
    struct Impl;

    void ReadVector3(Vector3& v);
    void SkipValue(int depth);

    // Hands the current member to the field of the same name, if the record has one.
    struct MemberMatcher {
        JsonReader& reader;
        std::string_view key;
        bool done = false;
        template <class F>
        void operator()(std::string_view name, F& field) {
            if (!done && name == key) {
                done = true;
                reader.Read(field);
            }
        }
    };

    template <class T>
    void ReadRecord(T& record) {
        if (!BeginObject()) return;
        std::string_view key;
        while (NextMember(key)) {
            MemberMatcher matcher{*this, key};
            record.Reflect(matcher);
        }
    }

    template <class E, class A>
    void ReadVector(std::vector<E, A>& list) {
        if (!BeginArray()) return;
        while (NextElement()) {
            if constexpr (std::is_same_v<E, bool>) {
                list.push_back(ReadBool());
            } else {
                list.emplace_back();
                Read(list.back());
            }
        }
    }

    std::unique_ptr<Impl> impl_;
};

template <class T>
void JsonReader::Read(T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        value = ReadBool();
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        value = static_cast<T>(ReadInteger(std::numeric_limits<U>::min(), std::numeric_limits<U>::max()));
    } else if constexpr (std::is_integral_v<T>) {
        static_assert(sizeof(T) < 8 || std::is_signed_v<T>, "64-bit unsigned fields do not fit a JSON integer here");
        value = static_cast<T>(ReadInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_same_v<T, float>) {
        value = ReadFloat();
    } else if constexpr (std::is_same_v<T, double>) {
        value = ReadDouble();
    } else if constexpr (std::is_same_v<T, std::string>) {
        ReadString(value);
    } else if constexpr (std::is_same_v<T, Vector3>) {
        ReadVector3(value);
    } else if constexpr (IsStdVector<T>::value) {
        ReadVector(value);
    } else if constexpr (JsonRecord<T>) {
        ReadRecord(value);
    } else {
        static_assert(kUnsupportedJsonType<T>, "this field type has no JSON form");
    }
}

}  // namespace platform
