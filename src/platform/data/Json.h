#pragma once
// JSON of plain records by field name: the one entry point the game uses for the save file
// and for any record it wants as text. See JsonRecord.h for how a record names its fields,
// JsonWriter.h for the written form and JsonReader.h for how tolerant reading is.
#include <string>
#include <string_view>

#include "platform/data/JsonReader.h"
#include "platform/data/JsonWriter.h"

namespace platform {

// Compact JSON, members in declaration order.
template <class T>
void AppendJson(std::string& out, T& record) {
    JsonWriter(out).Write(record);
}

template <class T>
std::string ToJson(T& record) {
    std::string out;
    AppendJson(out, record);
    return out;
}

// Throws JsonError naming the field path on a syntax error or a type mismatch.
template <class T>
void FromJson(std::string_view text, T& record) {
    JsonReader(text).ReadDocument(record);
}

// As FromJson, for text followed by PaddedText::kPadding readable bytes (a PaddedText or a
// piece of one): read where it lies, without a copy.
template <class T>
void FromPaddedJson(std::string_view text, T& record) {
    JsonReader(text, JsonReader::kPadded).ReadDocument(record);
}

// As FromJson, but a document that is the literal null returns false and leaves `record`.
template <class T>
bool FromJsonOrNull(std::string_view text, T& record) {
    if (JsonReader::IsNullDocument(text)) return false;
    FromJson(text, record);
    return true;
}

}  // namespace platform
